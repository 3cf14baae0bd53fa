#pragma once
// Runs one event handler (a timer action, a paint, a menu command, a button click...) so that nothing
// it throws escapes into the event loop: the error is handed to the application's unhandled-exception
// event, the rest of that handler is abandoned and the program runs on.

#include <exception>
#include <functional>

#include "platform/RuntimeException.h"

class EventGuard {
  public:
    // The error object, or nullptr when what was thrown carries no error object at all.
    using Handler = std::function<void(const RuntimeException* error)>;

    static void setUnhandledExceptionHandler(Handler handler);

    template <class F>
    static void run(F&& handler) noexcept {
        try {
            handler();
        } catch (...) {
            report(std::current_exception());
        }
    }

    // Hands an escaped error to the unhandled-exception event (stderr when none is set).
    static void report(std::exception_ptr error) noexcept;
};
