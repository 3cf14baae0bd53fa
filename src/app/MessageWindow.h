#pragma once
// A small box without a title bar showing one prompt, centred over the response window, while the
// program waits for the user to press a key or a button or to move a stick.

#include <string>

#include "platform/Window.h"

class QLabel;

class MessageWindow : public Window {
  public:
    MessageWindow();

    // The one message box, built (and centred) when none exists.
    static MessageWindow& instance();

    void Event_Open() override;

    // The prompt shown ("Message" until a caller replaces it).
    void setText(const std::string& text);
    std::string text() const;

    // Shows the box and paints it: its caller blocks right after, in a wait that keeps it painted.
    void ShowNow();

  private:
    QLabel* MainStaticText;
};
