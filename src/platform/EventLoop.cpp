/*
 * Handles the events already waiting, timers included, then returns without waiting for more.
 */
#include "platform/EventLoop.h"

#include <QCoreApplication>

namespace platform {

void yieldToEventLoop() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform
