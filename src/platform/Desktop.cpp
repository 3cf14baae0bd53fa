/*
 * Implements the desktop requests with Qt widgets and services. It also holds the replaceable
 * pointer that current() returns, which starts at the Qt implementation.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>
#include "platform/QtApplication.h"

#include "platform/ApplicationInfo.h"

namespace {

class QtDesktop : public Desktop {
  public:
    void messageBox(const std::string& text) override {
        // The box is titled with the program's name and parented to the active window, which may
        // be null.
        QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(platform::applicationName()),
                        QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    void beep() override { QApplication::beep(); }
    void bringToFront() override {
        // With no active window, the last visible top-level widget in Qt's list is raised. If none
        // is visible, nothing happens.
        QWidget* window = QApplication::activeWindow();
        if (window == nullptr) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible()) {
                    window = top;
                }
            }
        }
        if (window != nullptr) {
            window->raise();
            window->activateWindow();
        }
    }
    bool showURL(const std::string& address) override {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    }
};

QtDesktop qtDesktop;
Desktop* currentDesktop = &qtDesktop;

}  // namespace

Desktop& Desktop::current() {
    return *currentDesktop;
}

void Desktop::setCurrent(Desktop* desktop) {
    currentDesktop = desktop != nullptr ? desktop : &qtDesktop;
}
