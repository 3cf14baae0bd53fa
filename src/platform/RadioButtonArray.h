#pragma once
// The radio buttons of one option group, as one control array: the index of a button in the array is
// the code it stands for. The buttons exclude each other. A click runs the action handler (under the
// event guard) with the clicked button's index, also when that button was already selected; selecting
// a button from code runs nothing.

#include <QButtonGroup>
#include <functional>
#include <string>
#include <vector>

class QRadioButton;

class RadioButtonArray : public QButtonGroup {
  public:
    explicit RadioButtonArray(QObject* owner = nullptr);

    // Adds the next button (its index is the number of buttons before it); the caller places it.
    QRadioButton* add(const std::string& caption);
    QRadioButton* operator[](int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(buttons_.size()); }

    // Selects the button of that index; an index without a button leaves none selected.
    void select(int index);
    // The selected button's index, -1 when none is.
    int selected() const { return checkedId(); }

    void setActionHandler(std::function<void(int index)> handler) { actionHandler_ = std::move(handler); }

  private:
    std::vector<QRadioButton*> buttons_;
    std::function<void(int)> actionHandler_;
};
