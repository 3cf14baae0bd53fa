/*
 * Keeps the buttons in a vector alongside the QButtonGroup, with each button's group id equal to
 * its position in that vector, so ids, indices and selected() agree.
 */
#include "platform/RadioButtonArray.h"

#include <QRadioButton>

#include "platform/EventGuard.h"

RadioButtonArray::RadioButtonArray(QObject* owner) : QButtonGroup(owner) {
    setExclusive(true);
    // idClicked comes only from clicks, not from setChecked, so select() never runs the handler.
    connect(this, &QButtonGroup::idClicked, [this](int index) {
        if (actionHandler_) {
            EventGuard::run([&] { actionHandler_(index); });
        }
    });
}

QRadioButton* RadioButtonArray::add(const std::string& caption) {
    auto* button = new QRadioButton(QString::fromStdString(caption));
    // The id is count() taken before push_back, so the ids run 0, 1, 2 in the order buttons are
    // added.
    addButton(button, count());
    buttons_.push_back(button);
    return button;
}

void RadioButtonArray::select(int index) {
    if (index >= 0 && index < count()) {
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group never lets its checked button go: clear it outside the rule.
    setExclusive(false);
    for (QRadioButton* button : buttons_) {
        button->setChecked(false);
    }
    // Exclusivity is turned back on only after every button is unchecked, so the group ends with
    // none selected.
    setExclusive(true);
}
