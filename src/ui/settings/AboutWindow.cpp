/*
 * Runs the about panel as a chain of three timers. FadeInTimer lowers the transparency level step
 * by step. When it reaches opaque it hands over to the one-shot AboutTimer, which starts
 * FadeOutTimer. FadeOutTimer raises the level back to invisible and closes the window. All three
 * share timerCounter_. Event_Open fills in the name and version and sets the panel to fully
 * invisible. A mouse press opens the address shown in the link label.
 */
#include "ui/settings/AboutWindow.h"

#include <QLabel>
#include <QMouseEvent>

#include "app/MetalPicture.h"
#include "app/WebAddresses.h"
#include "platform/ApplicationInfo.h"
#include "platform/Desktop.h"
#include "platform/EventGuard.h"
#include "platform/Number.h"

namespace {

// Panel size; the four 20-pixel rows placed at y 20, 40, 60 and 80 fill the band from 20 to 100 of
// the 120-pixel height.
constexpr int kWidth = 250;
constexpr int kHeight = 120;
constexpr int kStep = 5;

QLabel* centredText(const char* text, int size) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setFont(Window::layoutFont(size));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

}  // namespace

// The name label starts empty; Event_Open writes the name and version into it each time the panel
// opens.
AboutWindow::AboutWindow()
    : NameStaticText(centredText("", 14)),
      DevelopedStaticText(centredText("Developed by Quillbrook", 12)),
      URLStaticText(centredText(WebAddresses::kHome, 10)),
      MailStaticText(centredText(WebAddresses::kEmail, 10)) {
    setFrame(Frame::kPlainBox);
    setWindowTitle(QString());
    setFixedContentSize(kWidth, kHeight);
    setBackdrop(MetalPicture());

    QFont name = NameStaticText->font();
    name.setBold(true);
    NameStaticText->setFont(name);
    QFont link = URLStaticText->font();
    link.setUnderline(true);
    URLStaticText->setFont(link);
    // The colours are fixed in style sheets, blue for the link and black for the other labels, so
    // they do not follow the palette over the metal backdrop.
    URLStaticText->setStyleSheet("color: #0000FF");
    URLStaticText->setCursor(Qt::PointingHandCursor);
    for (QLabel* label : {NameStaticText, DevelopedStaticText, MailStaticText}) {
        label->setStyleSheet("color: #000000");
    }
    place(NameStaticText, 0, 20, kWidth, 20);
    place(DevelopedStaticText, 0, 40, kWidth, 20);
    place(URLStaticText, 0, 60, kWidth, 20);
    place(MailStaticText, 0, 80, kWidth, 20);

    // The chain: fade in, then AboutTimer fires once after 3000 ms, then fade out every 50 ms
    // until the window closes.
    FadeInTimer.setAction([this] { FadeInTimer_Action(); });
    AboutTimer.setAction([this] { AboutTimer_Action(); });
    FadeOutTimer.setAction([this] { FadeOutTimer_Action(); });
    FadeInTimer.setPeriod(50);
    AboutTimer.setPeriod(3000);
    FadeOutTimer.setPeriod(50);
    // Only FadeInTimer is set running here. AboutTimer and FadeOutTimer are started by the handler
    // before them in the chain.
    FadeInTimer.setMode(Timer::kMultiple);
}

AboutWindow& AboutWindow::instance() {
    return SingleWindow<AboutWindow>::get();
}

// The name reads as application name, space, major version, dot, minor version, for example "App
// 3.7". Setting the counter to 255 opens the panel invisible.
void AboutWindow::Event_Open() {
    NameStaticText->setText(QString::fromStdString(platform::applicationName() + " " +
                                                   platform::int32ToText(platform::majorVersion()) + "." +
                                                   platform::int32ToText(platform::minorVersion())));
    centerOnMainScreen();
    timerCounter_ = 255;
    setTransparency(timerCounter_);
}

// Applies 255, 250, ..., 0, which is 52 ticks, leaving the counter at -5. The next tick stops the
// timer and resets the counter to 0, the opaque level that the fade-out starts from.
void AboutWindow::FadeInTimer_Action() {
    if (timerCounter_ >= 0) {
        setTransparency(timerCounter_);
        timerCounter_ -= kStep;
        return;
    }
    FadeInTimer.setMode(Timer::kOff);
    timerCounter_ = 0;
    AboutTimer.setMode(Timer::kOnce);
}

void AboutWindow::AboutTimer_Action() {
    FadeOutTimer.setMode(Timer::kMultiple);
}

// Applies 0, 5, ..., 255, which is 52 ticks. When the counter passes 255 (at 260), the timer stops
// and the window closes.
void AboutWindow::FadeOutTimer_Action() {
    if (timerCounter_ <= 255) {
        setTransparency(timerCounter_);
        timerCounter_ += kStep;
        return;
    }
    FadeOutTimer.setMode(Timer::kOff);
    Close();
}

bool AboutWindow::Event_MouseDown(int, int) {
    Desktop::current().showURL(URLStaticText->text().toStdString());
    return false;
}

// The press position is rounded to whole pixels and passed on inside EventGuard::run.
void AboutWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    EventGuard::run([&] { Event_MouseDown(at.x(), at.y()); });
}
