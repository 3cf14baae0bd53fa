#pragma once
// The application object's side of the event loop: its open, close, quit-request and
// unhandled-exception events, and the request to quit.
// SIGTERM, SIGINT and the desktop's quit request arrive as the quit request
// (Event_HandleAppleEvent with "aevt" and "quit").

#include <string_view>

#include "platform/RuntimeException.h"

class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application object of the process, or nullptr before one is made.
    static Application* current();

    // Runs the event loop: Event_Open as soon as it runs, Event_Close after it has ended.
    // A GuardedApplication (QApplication) must exist. Returns the exit code.
    int run();
    // Asks the event loop to end and returns at once; a request made before the loop runs takes
    // effect as soon as it runs.
    void quit();
    bool isQuitting() const { return quitting_; }

    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual bool Event_HandleAppleEvent(std::string_view eventClass, std::string_view eventID);
    // error is nullptr when what escaped carries no error object.
    virtual bool Event_UnhandledException(const RuntimeException* error);

  private:
    bool quitting_ = false;
};
