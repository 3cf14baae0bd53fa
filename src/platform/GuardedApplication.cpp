/*
 * Wraps each event delivery in EventGuard::run; handled stays false when the handler throws, so
 * that event counts as unhandled.
 */
#include "platform/GuardedApplication.h"

#include "platform/ApplicationInfo.h"
#include "platform/EventGuard.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromStdString(platform::applicationName()));
    setQuitOnLastWindowClosed(false);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    EventGuard::run([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
