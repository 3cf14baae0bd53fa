/*
 * A titled, fixed-size window with a menu bar; instance() returns the single one, through
 * SingleWindow.
 */
#include "ui/transmitter/ResponseWindow.h"

ResponseWindow::ResponseWindow() {
    setWindowTitle("Response");
    setFrame(Frame::kTitled);
    setMenuBarVisible(true);
    setFixedContentSize(470, 670);
}

ResponseWindow& ResponseWindow::instance() {
    return SingleWindow<ResponseWindow>::get();
}
