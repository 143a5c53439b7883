/*
 * Checks that SetProp carries the stored options to the panel in a fixed order. Its calls go
 * through a recorder, which notes those concerning the whole window as lines of text and hands
 * them on to a fake panel, so a test can compare the order of the lines as well as the state the
 * labels and cells end in. The backlight switch writes through the same recorder, which is why the
 * list is emptied before each run of SetProp.
 */
#include <gtest/gtest.h>

#include "options/option_ids.h"
#include "options/options_store.h"
#include "panel/backlight_switch.h"
#include "platform/colour.h"
#include "settings/set_prop.h"
#include "tests/route/route_fixture.h"

namespace {

// Notes the prefix mode beside the other writes that concern the whole window, so that the
// order of the stop-name display's settings shows in one list.
class AppliedPanel : public RecordingPanel {
public:
    using RecordingPanel::RecordingPanel;
    void setTsugiwaMode(std::int16_t mode) override {
        window.push_back(QStringLiteral("mode %1").arg(mode));
        RecordingPanel::setTsugiwaMode(mode);
    }
};

class SetPropTest : public ::testing::Test {
protected:
    void apply() {
        recorder.window.clear();
        SetProp(options, recorder, backlight);
    }
    // Builds the line the recorder writes for a label colour: six lower-case hex digits padded
    // with zeros, so 0x000000FF gives "label colour 0000ff".
    QString hex(std::int32_t bgr) {
        return QStringLiteral("label colour %1").arg(bgr, 6, 16, QLatin1Char('0'));
    }
    std::vector<QString> log;
    FakePanel panel;
    AppliedPanel recorder{panel, log};
    BacklightSwitch backlight{options, recorder};
    OptionsStore options;
};

TEST_F(SetPropTest, LabelsAreShownOrHiddenAndNumberedInTheChosenStyle) {
    options.setValue(ids::Check1, 0);
    apply();
    // isHidden tells the label's own state; isVisible would be false as well while the window
    // holding it is not shown.
    for (int i = 1; i <= 23; ++i) EXPECT_TRUE(panel.labels[i]->isHidden()) << i;
    options.setValue(ids::Check1, 1);
    options.setValue(ids::Combo2, 4);
    options.setValue(ids::Check2, 1);
    apply();
    for (int i = 1; i <= 23; ++i) EXPECT_FALSE(panel.labels[i]->isHidden()) << i;
    EXPECT_EQ(panel.labels[1]->text(), QStringLiteral("無 券"));
    // Numbering starts at the second label, so label i shows i - 1, here in full-width digits with
    // a leading zero: label 2 reads 01 and label 23 reads 22.
    EXPECT_EQ(panel.labels[2]->text(), QStringLiteral("０１"));
    EXPECT_EQ(panel.labels[23]->text(), QStringLiteral("２２"));
}

TEST_F(SetPropTest, LabelsTakeTheColourOfTheSelectedBacklightWhichRunsLast) {
    options.setValue(ids::Command5_0, 0x00FFFFFF);
    options.setValue(ids::Command5_1, 0x00C0FFC0);
    options.setValue(ids::Command5_2, 0x000000FF);
    const std::int32_t colours[] = {0x00FFFFFF, 0x00C0FFC0, 0x000000FF};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        backlight.show(mode);
        apply();
        // Stops here when the list is too short, since entry 2 and the last two entries are read
        // next.
        ASSERT_GE(recorder.window.size(), 3u);
        EXPECT_EQ(recorder.window[2], hex(colours[mode]));
        // The switch's mode again, last: its picture, then its label colour.
        const std::vector<QString> last(recorder.window.end() - 2, recorder.window.end());
        EXPECT_EQ(last, (std::vector<QString>{QStringLiteral("built-in picture %1").arg(mode),
                                              hex(colours[mode])}));
        // In mode 2 the stored 0x000000FF must come out as red: the low byte holds red, not blue.
        EXPECT_EQ(panel.labels[7]->palette().color(QPalette::WindowText),
                  colourFromBgr(colours[mode]));
    }
}

TEST_F(SetPropTest, DigitColoursReachEveryFareCellAndBothClockCells) {
    options.setValue(ids::Command8_0, 0x00102030);
    options.setValue(ids::Command8_1, 0x00405060);
    options.setValue(ids::Command8_2, 0x00708090);
    apply();
    // Slot 0 is passed over because the fare cells are counted from 1.
    std::vector<Kv_Degit*> cells(panel.cells.begin() + 1, panel.cells.end());
    cells.insert(cells.end(), panel.clock.begin(), panel.clock.end());
    for (Kv_Degit* c : cells) {
        EXPECT_EQ(c->BackColor(), 0x00102030);
        EXPECT_EQ(c->BaseForeColor(), 0x00405060);
        EXPECT_EQ(c->DegitForeColor(), 0x00708090);
    }
}

TEST_F(SetPropTest, EverythingInItsOrderWithListsWithoutASelectionHandedOn) {
    // A first start: the display's lists have no selection (-1).
    for (const int bold : {0, 1}) {
        SCOPED_TRACE(bold);
        options.setValue(ids::Check4, bold);
        // The two bold boxes are kept opposite, so that swapping them would fail in both rounds.
        options.setValue(ids::Check5, 1 - bold);
        backlight.show(2);
        apply();
        std::vector<QString> expected{QStringLiteral("labels 1"), QStringLiteral("numbering 0 0"),
                                      hex(options.value(ids::Command5_2))};
        for (int i = 1; i <= 23; ++i) expected.push_back(QStringLiteral("colours %1").arg(i));
        const auto display = [](DisplayProperty p, std::int32_t v) {
            return QStringLiteral("display %1 = %2").arg(static_cast<int>(p)).arg(v);
        };
        expected.insert(
            expected.end(),
            {QStringLiteral("clock colours 0"), QStringLiteral("clock colours 1"),
             display(DisplayProperty::BackColor, 0x00808080),
             display(DisplayProperty::ForeColor, 0x0000FFFF),
             display(DisplayProperty::FontMode, -1), display(DisplayProperty::FontBold, bold),
             QStringLiteral("mode -1"), display(DisplayProperty::TsugiwaColor, 0x0000FFFF),
             display(DisplayProperty::TsugiwaFontMode, -1),
             display(DisplayProperty::TsugiwaBold, 1 - bold), QStringLiteral("built-in picture 2"),
             hex(options.value(ids::Command5_2))});
        // The whole list has to match, 3 lines for the labels, 23 for the fare cells and 12 for
        // the clock, the display and the backlight, so an extra call fails too.
        EXPECT_EQ(recorder.window, expected);
        EXPECT_EQ(panel.display->FontBold(), bold == 1);
        EXPECT_EQ(panel.display->TsugiwaBold(), bold == 0);
    }
}

}  // namespace
