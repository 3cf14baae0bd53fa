/*
 * A titled window fixed at 420 x 470 whose only control is an OK button near its lower right
 * corner that closes it; instance() returns the single one.
 */
#include "ui/transmitter/TransmitterWindow.h"

#include <QPushButton>

#include "platform/EventGuard.h"

TransmitterWindow::TransmitterWindow() : OkBevelButton(new QPushButton("OK")) {
    setFrame(Frame::kTitled);
    setFixedContentSize(420, 470);
    place(OkBevelButton, 340, 430, 60, 20);
    setDefaultButton(OkBevelButton);
    QObject::connect(OkBevelButton, &QPushButton::clicked,
                     [this] { EventGuard::run([this] { OkBevelButton_Action(); }); });
}

TransmitterWindow& TransmitterWindow::instance() {
    return SingleWindow<TransmitterWindow>::get();
}

void TransmitterWindow::OkBevelButton_Action() {
    Close();
}
