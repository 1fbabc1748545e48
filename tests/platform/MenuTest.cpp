/*
 * Checks a menu built from a table: its initial gray states, accelerators, and the handler called
 * with the chosen id. Items are addressed by id, but pop-ups by their position in the bar, counted
 * from 0. The fixture's handler collects ids in chosen, which shows what was really carried out.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>

#include "platform/Menu.h"
#include "platform/SystemMetrics.h"

namespace plenk {
namespace {

class MenuTest : public ::testing::Test {
protected:
    // The third field of an entry is its gray flag: Save and the whole Extra pop-up start gray,
    // while Thing inside Extra is not gray itself.
    MenuTest() {
        const std::vector<MenuItemSpec> spec = {
            {0, "&File", false, {{10, "&Open", false, {}}, {0, "", false, {}}, {11, "&Save\tCtrl+S", true, {}}}},
            {0, "&Extra", true, {{20, "&Thing", false, {}}}},
        };
        menu = new Menu(window.menuBar(), spec, [this](int id) { chosen.push_back(id); });
    }
    QMainWindow window;
    Menu* menu;
    std::vector<int> chosen;
};

TEST_F(MenuTest, ItemsStartAsTheTableSays) {
    EXPECT_TRUE(menu->IsEnabled(10));
    EXPECT_FALSE(menu->IsEnabled(11));
    EXPECT_FALSE(menu->IsPopupEnabled(1));
    EXPECT_EQ(menu->Action(11)->text().toStdString(), "&Save\tCtrl+S");
}

TEST_F(MenuTest, AnAcceleratorActsOnlyWhileItsItemCanBeChosen) {
    EXPECT_FALSE(menu->Accelerate(11));
    menu->EnableMenuItem(11, true);
    EXPECT_TRUE(menu->Accelerate(11));
    // Item 20 is enabled, but its pop-up is not; both must be for an accelerator to act. Refused
    // attempts leave nothing in chosen, hence just 11 and 20 at the end.
    EXPECT_FALSE(menu->Accelerate(20)) << "inside a grayed pop-up";
    menu->EnablePopup(1, true);
    EXPECT_TRUE(menu->Accelerate(20));
    EXPECT_EQ(chosen, (std::vector<int>{11, 20}));
}

TEST_F(MenuTest, AGrayPopupStaysGrayWhenItsWindowIsDisabledAndEnabledAgain) {
    menu->EnablePopup(0, false);
    menu->EnableMenuItem(10, false);
    // Qt enables a window's children again with the window unless they were disabled explicitly,
    // so the gray state must survive that round trip.
    for (int round = 0; round < 2; ++round) {
        window.setEnabled(false);
        window.setEnabled(true);
        EXPECT_FALSE(menu->IsPopupEnabled(0)) << round;
        EXPECT_FALSE(menu->IsPopupEnabled(1)) << "gray from the table, round " << round;
        EXPECT_FALSE(menu->IsEnabled(10)) << round;
        EXPECT_FALSE(menu->Accelerate(20)) << round;
        EXPECT_TRUE(window.menuBar()->isEnabled()) << "the bar itself is the window's";
        menu->EnablePopup(0, true);
        menu->EnablePopup(0, false);  // set again: the second round must hold too
    }
    menu->EnablePopup(1, true);
    window.setEnabled(false);
    window.setEnabled(true);
    EXPECT_TRUE(menu->IsPopupEnabled(1)) << "an enabled pop-up comes back with its window";
}

TEST_F(MenuTest, ChoosingAnItemCallsTheHandlerWithItsId) {
    menu->Action(10)->trigger();
    EXPECT_EQ(chosen, std::vector<int>{10});
}

TEST(SystemMetrics, APinnedScreenAnswersForTheSystem) {
    PinnedMetrics m;
    m.cxScreen = 1024;
    m.cyFullScreen = 700;
    m.cyMenu = 20;
    PinSystemMetrics(m);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 700);
    EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 20);
    // The pin is global and would outlast this test, so default metrics replace it.
    PinSystemMetrics(PinnedMetrics{});
}

}  // namespace
}  // namespace plenk
