#include "app/MessageWindow.h"

#include <QLabel>

#include "app/MetalPicture.h"
#include "ui/transmitter/ResponseWindow.h"

MessageWindow::MessageWindow() : MainStaticText(new QLabel("Message")) {
    setFrame(Frame::kPlainBox);
    setBackdrop(MetalPicture());
    setFixedContentSize(330, 50);
    setMenuBarVisible(false);

    MainStaticText->setFont(layoutFont(12));
    MainStaticText->setAlignment(Qt::AlignCenter);
    MainStaticText->setWordWrap(true);
    MainStaticText->setStyleSheet("color: black; background: transparent;");
    place(MainStaticText, 10, 10, 310, 30);
}

MessageWindow& MessageWindow::instance() {
    return SingleWindow<MessageWindow>::get();
}

void MessageWindow::Event_Open() {
    ResponseWindow& response = ResponseWindow::instance();
    // Integer divisions truncate toward zero, as the layout expects.
    setLeft(response.Left() + (response.Width() - Width()) / 2);
    setTop(response.Top() + (response.Height() - Height()) / 2);
}

void MessageWindow::setText(const std::string& text) {
    MainStaticText->setText(QString::fromStdString(text));
}

std::string MessageWindow::text() const {
    return MainStaticText->text().toStdString();
}

void MessageWindow::ShowNow() {
    // The wait that follows paints the box as soon as the window system shows it; running the event
    // loop here would let timers and other handlers in before the wait.
    Show();
    repaint();
}
