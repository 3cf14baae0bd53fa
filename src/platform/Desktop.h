#pragma once
// What the program asks of the desktop: a modal message box, a beep, bringing the program to the
// front and opening an address in the user's web browser. Tests put a recorder in its place.

#include <string>

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Shows the text in a modal box and returns when the user has dismissed it.
    virtual void messageBox(const std::string& text) = 0;
    virtual void beep() = 0;
    virtual void bringToFront() = 0;
    // False when no browser could be asked to open it.
    virtual bool showURL(const std::string& address) = 0;

    static Desktop& current();
    // nullptr restores the real desktop. The caller keeps ownership.
    static void setCurrent(Desktop* desktop);
};
