#include "platform/EventGuard.h"

#include <cstdio>
#include <utility>

namespace {

EventGuard::Handler& handlerSlot() {
    static EventGuard::Handler handler;
    return handler;
}

void deliver(const RuntimeException* error) {
    const auto& handler = handlerSlot();
    if (handler) {
        handler(error);
    } else {
        std::fprintf(stderr, "Unhandled exception%s%s\n", error ? ": " : "",
                     error ? error->message().c_str() : "");
    }
}

}  // namespace

void EventGuard::setUnhandledExceptionHandler(Handler handler) {
    handlerSlot() = std::move(handler);
}

void EventGuard::report(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const RuntimeException& e) {
            deliver(&e);
        } catch (const std::exception& e) {
            // A library error: give it the shape of our own error, with the stack of the report.
            RuntimeException wrapped(0, e.what(), {});
            deliver(&wrapped);
        } catch (...) {
            deliver(nullptr);
        }
    } catch (...) {
        // The report itself failed (its handler threw): nothing more can be shown safely.
        std::fputs("Unhandled exception while reporting an unhandled exception\n", stderr);
    }
}
