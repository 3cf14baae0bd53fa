#pragma once
// The "Warnings" window: one row per data warning of the run, a counter, and a Close button that only
// hides it. It keeps every row until the program quits.

#include <string>

#include "platform/Window.h"

class QListWidget;
class QLabel;
class QPushButton;

class TracesWindow : public Window {
  public:
    TracesWindow();

    // The one warnings window, built when none exists.
    static TracesWindow& instance();

    // Shows the window, appends the line as a row and updates the counter.
    void add(const std::string& line);
    void CloseBevelButton_Action();

    int rowCount() const;
    std::string row(int index) const;
    std::string counterText() const;

  protected:
    // The window manager's close hides the window, as its own Close button does: no warning is lost.
    void closeRequested() override { CloseBevelButton_Action(); }

  private:
    QListWidget* TracesListBox;
    QLabel* CounterStaticText;
    QPushButton* CloseBevelButton;
};
