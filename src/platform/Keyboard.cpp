/*
 * Tracks held keys and the left mouse button from Qt events through an event filter on the whole
 * application, which any query installs lazily once an application exists. The state is one bitset
 * indexed by Mac key code plus one flag, and both are cleared when the application is no longer
 * active, so no key stays stuck down.
 */
#include "platform/Keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <bitset>

#include "platform/MacKeyCodes.h"
#include "platform/QtApplication.h"

namespace {

std::bitset<platform::kMacKeyCodeCount> keysDown;
bool mouseButtonDown = false;

// Sees every event of the application before its receiver does, and only looks.
class KeyboardFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Keyboard::record(*event);
        return false;
    }
};

// QPointer becomes null when the application deletes the filter, so install can add a fresh one.
QPointer<KeyboardFilter> filter;

int macKeyCode(const QKeyEvent& event) {
    // The scan code is tried first; the Qt key, together with the keypad flag, is the fallback
    // when the scan code gives no code.
    const int code = platform::macKeyCodeFromScanCode(event.nativeScanCode());
    if (code >= 0) {
        return code;
    }
    return platform::macKeyCodeFromQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

void recordKey(const QKeyEvent& event, bool down) {
    // Auto-repeat presses and releases are ignored, so a held key stays down between repeats.
    if (event.isAutoRepeat()) {
        return;
    }
    const int code = macKeyCode(event);
    if (code >= 0) {
        keysDown.set(static_cast<std::size_t>(code), down);
    }
}

}  // namespace

bool Keyboard::AsyncKeyDown(int code) {
    install();
    // Codes outside 0 to kMacKeyCodeCount-1 read as up.
    return code >= 0 && code < platform::kMacKeyCodeCount && keysDown.test(static_cast<std::size_t>(code));
}

int Keyboard::lowestKeyDown() {
    install();
    for (int code = 0; code < platform::kMacKeyCodeCount; ++code) {
        if (keysDown.test(static_cast<std::size_t>(code))) {
            return code;
        }
    }
    return -1;
}

bool Keyboard::MouseButtonDown() {
    install();
    return mouseButtonDown;
}

void Keyboard::install() {
    // With no application object nothing is installed and every key reads as up; a later call
    // installs the filter once an application exists.
    if (filter != nullptr || qApp == nullptr) {
        return;
    }
    filter = new KeyboardFilter(qApp);
    qApp->installEventFilter(filter);
}

void Keyboard::record(const QEvent& event) {
    switch (event.type()) {
        // A shortcut's key press reaches no widget: its override query is the only sign of it.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            recordKey(static_cast<const QKeyEvent&>(event), true);
            break;
        case QEvent::KeyRelease:
            recordKey(static_cast<const QKeyEvent&>(event), false);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // Uses the buttons held after the event, so a move with the button held keeps the flag
            // set.
            mouseButtonDown = static_cast<const QMouseEvent&>(event).buttons().testFlag(Qt::LeftButton);
            break;
        case QEvent::ApplicationDeactivate:
            clear();
            break;
        case QEvent::ApplicationStateChange:
            if (static_cast<const QApplicationStateChangeEvent&>(event).applicationState() !=
                Qt::ApplicationActive) {
                clear();
            }
            break;
        default:
            break;
    }
}

void Keyboard::clear() {
    keysDown.reset();
    mouseButtonDown = false;
}
