/*
 * Checks the event behaviour of two Qt-backed controls. PopupMenu's change handler fires once for
 * each real change of the chosen row made from code. RadioButtonArray's action handler runs only
 * on clicks. A further test sends an exception thrown inside a change handler to EventGuard's
 * unhandled-exception handler.
 */
#include "platform/QtApplication.h"

#include <gtest/gtest.h>
#include <QRadioButton>
#include <stdexcept>

#include "platform/EventGuard.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButtonArray.h"

namespace {

struct FilledMenu : ::testing::Test {
    void SetUp() override {
        // Records ListIndex as seen inside each change event, so the vector shows both how many
        // events fired and what the menu held at each one.
        menu.setChangeHandler([this] { chosen.push_back(menu.ListIndex()); });
        menu.AddRow("first");
        // The separator takes row 1 and counts in ListCount, but List(1) reads empty and the row
        // cannot be chosen.
        menu.AddSeparator();
        menu.AddRow("second");
    }
    PopupMenu menu;
    std::vector<int> chosen;  // ListIndex at each change event
};

}  // namespace

TEST_F(FilledMenu, FillingChoosesNothingAndRaisesNoChange) {
    EXPECT_EQ(menu.ListCount(), 3);
    EXPECT_EQ(menu.ListIndex(), -1);
    EXPECT_EQ(menu.Text(), "");
    EXPECT_EQ(menu.List(0), "first");
    EXPECT_EQ(menu.List(1), "");  // the separator
    EXPECT_EQ(menu.List(2), "second");
    // A row past the end reads as empty rather than failing.
    EXPECT_EQ(menu.List(3), "");
    EXPECT_TRUE(chosen.empty());
}

TEST_F(FilledMenu, EveryChangeOfTheChosenRowFromCodeRaisesOneChange) {
    menu.setListIndex(0);
    menu.setListIndex(0);  // no change
    menu.setListIndex(2);
    EXPECT_EQ(menu.Text(), "second");
    menu.setListIndex(1);  // a separator cannot be chosen
    menu.setListIndex(2);
    menu.setListIndex(7);
    // Trace of the calls: 0 fires, the repeated 0 is silent and 2 fires. The separator 1 clears
    // the choice to -1 and fires, 2 fires again, and the out-of-range 7 clears to -1 and fires.
    // That makes five events in all.
    EXPECT_EQ((std::vector<int>{0, 2, -1, 2, -1}), chosen);

    // Adding rows keeps the choice and raises nothing; emptying raises nothing either.
    menu.setListIndex(0);
    chosen.clear();
    menu.AddRow("third");
    EXPECT_EQ(menu.ListIndex(), 0);
    // DeleteAllRows resets ListIndex to -1 without an event, unlike setListIndex(7).
    menu.DeleteAllRows();
    EXPECT_EQ(menu.ListIndex(), -1);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(FilledMenu, AFailingChangeHandlerIsReportedAndTheMenuKeepsWorking) {
    std::vector<std::string> reported;
    EventGuard::setUnhandledExceptionHandler(
        [&](const RuntimeException* error) { reported.push_back(error ? error->message() : "?"); });
    menu.setChangeHandler([] { throw std::runtime_error("no object"); });
    menu.setListIndex(2);
    // The global handler is reset before the asserts, so a failed expectation cannot leave it
    // writing into this local vector.
    EventGuard::setUnhandledExceptionHandler(nullptr);
    EXPECT_EQ((std::vector<std::string>{"no object"}), reported);
    // The selection holds even though the handler threw.
    EXPECT_EQ(menu.ListIndex(), 2);
}

TEST(RadioButtonArray, IndexIsTheCodeAndOnlyClicksRunTheAction) {
    RadioButtonArray group;
    std::vector<int> clicked;
    group.setActionHandler([&](int index) { clicked.push_back(index); });
    group.add("On");
    group.add("Off");
    EXPECT_EQ(group.selected(), -1);

    // Selecting from code checks the button but does not run the action.
    group.select(1);
    EXPECT_EQ(group.selected(), 1);
    EXPECT_TRUE(group[1]->isChecked());
    EXPECT_FALSE(group[0]->isChecked());
    EXPECT_TRUE(clicked.empty());

    group[0]->click();
    group[0]->click();  // already selected: the action runs again
    EXPECT_EQ((std::vector<int>{0, 0}), clicked);
    EXPECT_EQ(group.selected(), 0);

    // A code without a button selects none, and the buttons still exclude each other afterwards.
    group.select(2);
    EXPECT_EQ(group.selected(), -1);
    EXPECT_FALSE(group[0]->isChecked() || group[1]->isChecked());
    group.select(0);
    group.select(1);
    // Exclusivity comes back once a real button is selected again.
    EXPECT_FALSE(group[0]->isChecked());
}
