#pragma once
// The about panel: a small box without title bar showing the program's name and version, the maker,
// its web address and its e-mail address. It fades in from invisible (52 steps of 50 ms), stays three
// seconds, fades out and closes itself; the user cannot close it. A click opens the web address.

#include <cstdint>

#include "platform/Timer.h"
#include "platform/Window.h"

class QLabel;

class AboutWindow : public Window {
  public:
    AboutWindow();

    // The one about panel, built when none is open. Asking again while it fades returns the same
    // panel and changes nothing of its fade.
    static AboutWindow& instance();

    void Event_Open() override;
    void FadeInTimer_Action();
    void AboutTimer_Action();
    void FadeOutTimer_Action();
    // Opens the address that URLStaticText shows; the fade goes on.
    bool Event_MouseDown(int x, int y);

    // The transparency level the fade applies next: 0 opaque .. 255 invisible, in steps of 5.
    int32_t timerCounter_ = 0;

    QLabel* NameStaticText;
    QLabel* DevelopedStaticText;
    QLabel* URLStaticText;
    QLabel* MailStaticText;
    Timer FadeInTimer;
    Timer AboutTimer;
    Timer FadeOutTimer;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};
