/*
 * Drives a BacklightSwitch against a fake panel and checks the picture it puts up, the label
 * colour and the signals it sends. The fixture gives each of the three modes its own picture and
 * colour, so a mixed-up mode fails the comparisons. One test asks for modes in a fixed order, each
 * step starting from the mode the step before left; the other gives mode 1 a file that holds no
 * picture.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "options/option_ids.h"
#include "options/options_store.h"
#include "panel/backlight_switch.h"
#include "tests/support/fake_panel.h"

namespace {

class BacklightSwitchTest : public ::testing::Test {
protected:
    BacklightSwitchTest() {
        for (int m = 0; m < 3; ++m) {
            QImage picture(8, 8, QImage::Format_RGB32);
            // Hues 0, 100 and 200 make three solid pictures that cannot compare equal by chance.
            picture.fill(QColor::fromHsv(m * 100, 255, 255));
            panel.pictures[static_cast<std::size_t>(m)] = QPixmap::fromImage(picture);
        }
        // Red sits in the low byte: 0x000000FF is expected back as Qt::red, 0x00FF0000 as
        // Qt::blue.
        options.setValue(ids::Command5_0, 0x000000FF);
        options.setValue(ids::Command5_1, 0x0000FF00);
        options.setValue(ids::Command5_2, 0x00FF0000);
    }
    QColor labelColour() const { return panel.labels[5]->palette().color(QPalette::WindowText); }

    FakePanel panel;
    OptionsStore options;
    // Must stay below panel and options, which it is built from, and above the spies that connect
    // to it.
    BacklightSwitch backlight{options, panel};
    QSignalSpy changes{&backlight, &BacklightSwitch::modeChanged};
    QSignalSpy refusals{&backlight, &BacklightSwitch::pictureRefused};
};

TEST_F(BacklightSwitchTest, EachModeShowsItsPictureAndLabelColourAndTellsOfAChange) {
    EXPECT_EQ(backlight.mode(), 0);
    // Requests out of range end at the nearest mode: 7 gives 2, and -1 gives 0, which is already
    // on, so no change is signalled.
    const struct {
        int asked, mode;
        QColor labels;
        bool changed;
    } steps[] = {{2, 2, Qt::blue, true}, {2, 2, Qt::blue, false}, {1, 1, Qt::green, true},
                 {0, 0, Qt::red, true},  {-1, 0, Qt::red, false}, {7, 2, Qt::blue, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.asked);
        changes.clear();
        backlight.show(s.asked);
        EXPECT_EQ(backlight.mode(), s.mode);
        EXPECT_EQ(panel.shown.toImage(), panel.pictures[std::size_t(s.mode)].toImage());
        EXPECT_EQ(labelColour(), s.labels);
        ASSERT_EQ(changes.count(), s.changed ? 1 : 0);
        if (s.changed) {
            EXPECT_EQ(changes[0][0].toInt(), s.mode);
        }
    }
    EXPECT_EQ(refusals.count(), 0);
}

TEST_F(BacklightSwitchTest, APictureThatWillNotLoadIsReportedAndTheLabelsStillChange) {
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("on1.bmp"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture\r\n");
    // Closing flushes the text to disk before the switch reads the file.
    f.close();
    options.setValue(ids::Option3_1, -1);
    options.setValue(ids::Option3_2, -1);
    options.setText(ids::txtSelectPanel_1, text);
    backlight.show(0);
    const QImage before = panel.shown.toImage();
    backlight.show(1);
    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals[0][0].toInt(), 481);
    EXPECT_EQ(panel.shown.toImage(), before);
    EXPECT_EQ(labelColour(), QColor(Qt::green));
    EXPECT_EQ(backlight.mode(), 1);
}

}  // namespace
