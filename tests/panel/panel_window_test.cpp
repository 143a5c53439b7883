/*
 * Calls the verbs of the Panel interface on a FakePanel and reads the results from the controls
 * behind it. That shows each call reaches the right cell, clock digit, display or label, and that
 * limits and visibility are respected on the way.
 */
#include <gtest/gtest.h>

#include "tests/support/fake_panel.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay in CellFormat's namespace;
// inside the unnamed namespace below, failures would not print the fields.
inline void PrintTo(const CellFormat& f, std::ostream* os) {
    *os << "shift " << f.Shift << " zero mode " << f.ZeroMode << " fill " << f.FillZero;
}

namespace {

class PanelVerbs : public ::testing::Test {
protected:
    FakePanel window;
    // Calls go through the base type, while window gives the tests direct access to the controls.
    Panel& panel = window;
};

TEST_F(PanelVerbs, ACellFormatGoesThroughTheCellsOwnLimits) {
    window.cells[5]->setKeta(3);
    panel.setCellFormat(5, CellFormat{.Shift = 3, .ZeroMode = 7, .FillZero = 4});
    // Shift at most Keta - 1, FillZero at most Keta, a zero mode beyond 3 is 0.
    EXPECT_EQ(panel.cellFormat(5), (CellFormat{.Shift = 2, .ZeroMode = 0, .FillZero = 3}));
    panel.setCellFormat(1, CellFormat{.Shift = 1, .ZeroMode = 2, .FillZero = 0});
    EXPECT_EQ(panel.cellFormat(1), (CellFormat{.Shift = 1, .ZeroMode = 2, .FillZero = 0}));
}

TEST_F(PanelVerbs, ColoursAndTheDisplaysLookReachTheirControls) {
    // Three different values, so that two colours swapped on the way would fail.
    panel.setCellColours(23, {0x000001, 0x000002, 0x000003});
    EXPECT_EQ(window.cells[23]->BackColor(), 0x000001);
    EXPECT_EQ(window.cells[23]->BaseForeColor(), 0x000002);
    EXPECT_EQ(window.cells[23]->DegitForeColor(), 0x000003);
    panel.setClockColours(1, {0x000004, 0x000005, 0x000006});
    EXPECT_EQ(window.clock[1]->DegitForeColor(), 0x000006);
    EXPECT_NE(window.clock[0]->DegitForeColor(), 0x000006);

    ChimeiCtl_DX& d = *window.display;
    panel.setDisplayProperty(DisplayProperty::BackColor, 0x102030);
    panel.setDisplayProperty(DisplayProperty::ForeColor, 0x405060);
    panel.setDisplayProperty(DisplayProperty::FontMode, 3);
    panel.setDisplayProperty(DisplayProperty::FontBold, 1);
    panel.setDisplayProperty(DisplayProperty::TsugiwaColor, 0x708090);
    panel.setDisplayProperty(DisplayProperty::TsugiwaFontMode, 2);
    panel.setDisplayProperty(DisplayProperty::TsugiwaBold, 1);
    EXPECT_EQ(d.BackColor(), 0x102030);
    EXPECT_EQ(d.ForeColor(), 0x405060);
    EXPECT_EQ(d.FontMode(), 3);
    EXPECT_TRUE(d.FontBold());
    EXPECT_EQ(d.TsugiwaColor(), 0x708090);
    EXPECT_EQ(d.TsugiwaFontMode(), 2);
    EXPECT_TRUE(d.TsugiwaBold());
}

TEST_F(PanelVerbs, TheClockRunsOnlyWhileItsCellsAreShown) {
    window.clock[0]->setValue(12);
    panel.setClockRunning(true);
    EXPECT_FALSE(window.timer->isActive());  // hidden, as on this panel
    window.clock[0]->show();
    // Qt counts a child as visible only once its window is shown too, so showing the cell alone
    // would not be enough.
    window.show();
    panel.setClockRunning(true);
    EXPECT_TRUE(window.timer->isActive());
    panel.setClockRunning(false);
    EXPECT_FALSE(window.timer->isActive());
    // Stopping also blanks the cell: the 12 set at the start is gone.
    EXPECT_EQ(window.clock[0]->Value().toString(), QString());
}

TEST_F(PanelVerbs, LabelsShowHideAndTakeOneColour) {
    // The low byte is red, so 0x0000FF must arrive as QColor(255, 0, 0).
    panel.setLabelColour(0x0000FF);  // red
    panel.setLabelsVisible(false);
    for (int i = 1; i <= 23; ++i) {
        EXPECT_EQ(window.labels[i]->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << i;
        // isHidden reports the label's own state; isVisible would be false anyway in a window that
        // was never shown.
        EXPECT_TRUE(window.labels[i]->isHidden()) << i;
    }
    EXPECT_FALSE(window.labels[0]->isHidden());  // the hidden label 0 is nobody's
}

}  // namespace
