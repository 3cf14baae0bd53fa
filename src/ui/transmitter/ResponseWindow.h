#pragma once
// The response window (470 x 670, fixed size): the place over which the message box centres itself
// while an input is being assigned.

#include "platform/Window.h"

class ResponseWindow : public Window {
  public:
    ResponseWindow();

    // The one response window, built when none exists.
    static ResponseWindow& instance();
};
