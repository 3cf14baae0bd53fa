/*
 * Runs the application object's event loop. run() installs the unhandled-exception handler and
 * turns SIGTERM, SIGINT and the session's commit-data request into the quit event. It then calls
 * Event_Open from the loop's first pass and Event_Close after exec() returns. Every callback goes
 * through EventGuard::run, so a throw reaches Event_UnhandledException instead of the loop.
 * current() returns the most recently constructed Application.
 */
#include "platform/Application.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <memory>
#include "platform/QtApplication.h"

#include "platform/EventGuard.h"

namespace {

Application* currentApplication = nullptr;
// Both ends stay -1 until the first run() makes the pair; later runs reuse it.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Only write() is called, because a signal handler may use just async-signal-safe functions.
    [[maybe_unused]] const auto ignored = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT become a quit request on the event loop (a signal handler may do no more).
std::unique_ptr<QSocketNotifier> watchQuitSignals(Application& application) {
    // When the socket pair can't be made, no handlers are installed and the signals keep their
    // default action.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        return nullptr;
    }
    auto notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [&application] {
        char byte = 0;
        // Reading the single byte drains it, so the notifier does not fire again for the same
        // signal.
        [[maybe_unused]] const auto ignored = ::read(signalPipe[0], &byte, 1);
        EventGuard::run([&] { application.Event_HandleAppleEvent("aevt", "quit"); });
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    return notifier;
}

}  // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
    EventGuard::setUnhandledExceptionHandler(nullptr);
}

Application* Application::current() {
    return currentApplication;
}

int Application::run() {
    EventGuard::setUnhandledExceptionHandler(
        [this](const RuntimeException* error) { Event_UnhandledException(error); });
    auto signalWatcher = watchQuitSignals(*this);
    // The desktop's quit request (session end) asks like a signal does.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest,
                     [this] { EventGuard::run([&] { Event_HandleAppleEvent("aevt", "quit"); }); });
    // A zero delay runs Event_Open from inside the loop. A quit() made before exec() is reissued
    // here, because exit() has no effect while no loop is running.
    QTimer::singleShot(0, [this] {
        EventGuard::run([this] { Event_Open(); });
        if (quitting_) {
            QApplication::exit(0);
        }
    });
    const int code = QApplication::exec();
    EventGuard::run([this] { Event_Close(); });
    return code;
}

void Application::quit() {
    quitting_ = true;
    QApplication::exit(0);
}

bool Application::Event_HandleAppleEvent(std::string_view eventClass, std::string_view eventID) {
    if (eventClass == "aevt" && eventID == "quit") {
        quit();
    }
    return false;
}

bool Application::Event_UnhandledException(const RuntimeException*) {
    return false;
}
