#pragma once
// The Qt application object of the process. Any exception that a Qt event handler lets escape is
// stopped here and handed to the unhandled-exception event: nothing crosses Qt's event loop.
// Closing the last window does not quit: only the program's own quit does.

#include "platform/QtApplication.h"

class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
