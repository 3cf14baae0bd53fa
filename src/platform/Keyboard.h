#pragma once
// The keyboard (and the left mouse button) as the program polls them, without waiting for events.
// An application-wide event filter keeps the keys that are down, by Mac virtual key code (see
// MacKeyCodes.h): each key event is seen more than once on its way to a widget, so the state is a
// set that a repeated press or release leaves as it is; auto-repeat is ignored; everything is
// released when the application loses the focus, since the releases then go to another program.
// Tests drive it with ordinary key and mouse events (QTest or QCoreApplication::sendEvent).

class QEvent;

class Keyboard {
  public:
    // True while the key with that Mac virtual key code is down; false for a code outside 0..127.
    static bool AsyncKeyDown(int code);
    // The lowest code of a key that is down, or -1.
    static int lowestKeyDown();
    // True while the left mouse button is down.
    static bool MouseButtonDown();

    // Starts keeping the state: installs the filter on the application object, once. Called by the
    // first poll and by the game-input manager; a QApplication must exist, else nothing happens.
    static void install();
    // Takes one event into the state (key, mouse and focus events; others are ignored). The filter
    // does this; so does whatever sees events before it and keeps them from going further.
    static void record(const QEvent& event);
    // Releases every key and the mouse button.
    static void clear();
};
