#pragma once
// A pop-up menu of text rows and separators (rows count from 0; a separator takes an index but cannot
// be chosen).
// - Nothing is chosen until the program or the user chooses a row (ListIndex -1).
// - The change handler runs, under the event guard, whenever the chosen row changes: when the user
//   picks another row and when the program sets one. Filling and emptying the menu raise no change.

#include <QComboBox>
#include <functional>
#include <string>

class PopupMenu : public QComboBox {
  public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void AddRow(const std::string& text);
    void AddSeparator();
    void DeleteAllRows();

    int ListCount() const { return count(); }
    // The text of row `index`; empty for a separator or an index out of range.
    std::string List(int index) const;
    // The chosen row, -1 when none.
    int ListIndex() const { return currentIndex(); }
    // An index out of range (or a separator) chooses nothing.
    void setListIndex(int index);
    // The text of the chosen row; empty when none.
    std::string Text() const { return List(ListIndex()); }

    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

  private:
    bool isSeparator(int index) const;

    std::function<void()> changeHandler_;
};
