/*
 * Wraps QComboBox so that filling and emptying the menu from code raise no change: those calls
 * block the widget's signals, and adding a row also puts back the previous choice. Any other
 * change of the current index, whether by the user or by setListIndex, reaches the change handler
 * through the one connection made in the constructor.
 */
#include "platform/PopupMenu.h"

#include <QSignalBlocker>

#include "platform/EventGuard.h"

namespace {

// The role under which QComboBox marks its separator rows.
constexpr int kSeparatorRole = Qt::AccessibleDescriptionRole;

}  // namespace

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The handler runs only when one is set, and it runs under EventGuard.
    connect(this, &QComboBox::currentIndexChanged, [this](int) {
        if (changeHandler_) {
            EventGuard::run(changeHandler_);
        }
    });
}

void PopupMenu::AddRow(const std::string& text) {
    // QComboBox chooses the first row added to an empty menu by itself: undo that, silently.
    const QSignalBlocker quiet(this);
    const int chosen = currentIndex();
    addItem(QString::fromStdString(text));
    // On an empty menu, chosen is -1, so the new first row is left unchosen, as in every other
    // case.
    setCurrentIndex(chosen);
}

void PopupMenu::AddSeparator() {
    const QSignalBlocker quiet(this);
    const int chosen = currentIndex();
    // Inserting at count() puts the separator at the end.
    insertSeparator(count());
    setCurrentIndex(chosen);
}

void PopupMenu::DeleteAllRows() {
    const QSignalBlocker quiet(this);
    // clear() leaves the index at -1 without telling the handler.
    clear();
}

std::string PopupMenu::List(int index) const {
    if (index < 0 || index >= count() || isSeparator(index)) {
        return {};
    }
    return itemText(index).toStdString();
}

void PopupMenu::setListIndex(int index) {
    if (index < 0 || index >= count() || isSeparator(index)) {
        // -1 clears the choice. If a row was chosen, that still emits currentIndexChanged, so the
        // handler runs.
        index = -1;
    }
    setCurrentIndex(index);
}

bool PopupMenu::isSeparator(int index) const {
    return itemData(index, kSeparatorRole).toString() == QLatin1String("separator");
}
