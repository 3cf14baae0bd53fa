/*
 * Builds the warnings window's list, counter label and Close button, then appends each warning as
 * a list row. add shows the window before appending, so every new warning brings it back even
 * after Close. rowCount, row and counterText read back what the widgets hold.
 */
#include "app/TracesWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/EventGuard.h"

TracesWindow::TracesWindow()
    : TracesListBox(new QListWidget),
      CounterStaticText(new QLabel("0 line")),
      CloseBevelButton(new QPushButton("Close")) {
    setWindowTitle("Warnings");
    setFrame(Frame::kDocument);
    setMenuBarVisible(true);
    setContentSize(320, 200);
    setMinimumContentSize(320, 200);

    TracesListBox->setFont(layoutFont(10));
    TracesListBox->setWordWrap(false);
    place(TracesListBox, 10, 10, 300, 150, true, true, true, true);

    CounterStaticText->setFont(layoutFont(10));
    CounterStaticText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(CounterStaticText, 10, 170, 240, 20, true, false, true, true);

    CloseBevelButton->setFont(layoutFont(12));
    place(CloseBevelButton, 250, 170, 60, 20, false, false, true, true);
    QObject::connect(CloseBevelButton, &QPushButton::clicked,
                     [this] { EventGuard::run([this] { CloseBevelButton_Action(); }); });
}

TracesWindow& TracesWindow::instance() {
    return SingleWindow<TracesWindow>::get();
}

void TracesWindow::add(const std::string& line) {
    Show();
    TracesListBox->addItem(QString::fromStdString(line));
    // The counter is rebuilt from the list's own count after each append, so it always matches the
    // rows; for example, the third warning sets it to "3 lines".
    CounterStaticText->setText(QString::number(TracesListBox->count()) + " lines");
}

void TracesWindow::CloseBevelButton_Action() {
    // Hiding keeps every row, so the next add shows the earlier lines together with the new one.
    Hide();
}

int TracesWindow::rowCount() const {
    return TracesListBox->count();
}

std::string TracesWindow::row(int index) const {
    const QListWidgetItem* item = TracesListBox->item(index);
    // An index outside 0..rowCount()-1 gets no item from the list and yields an empty string
    // instead of failing.
    return item != nullptr ? item->text().toStdString() : std::string();
}

std::string TracesWindow::counterText() const {
    return CounterStaticText->text().toStdString();
}
