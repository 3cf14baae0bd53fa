#pragma once
// Stand-in for the transmitter window: an empty window with an OK button that closes it. The settings
// window's Controls button shows it modally; it will be replaced by the real transmitter window.

#include "platform/Window.h"

class QPushButton;

class TransmitterWindow : public Window {
  public:
    TransmitterWindow();

    // The one transmitter window, built when none is open.
    static TransmitterWindow& instance();

    void OkBevelButton_Action();

    QPushButton* OkBevelButton;
};
