// The backlight switch of the console: OFF, ON1 and ON2 with their panel pictures and label
// colours.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QImageWriter>
#include <QPushButton>
#include <QTest>

#include "options/option_ids.h"
#include "panel/panel_defaults.h"
#include "panel/panel_picture.h"
#include "tests/console/console_fixture.h"
#include "tests/support/find_control.h"

namespace {

// Presses the real buttons and reads back the picture now shown, the stored pictures of the modes
// and the label colours. Tests write options first and press afterwards, as the switch is what
// brings them onto the panel.
class ConsoleBacklight : public ConsoleTest {
protected:
    ConsoleBacklight() {
        // The panel as start-up leaves it: the built-in picture in all three stores and on the
        // panel, the default label colours.
        panel.pictures[0] = QPixmap::fromImage(builtInPanelPicture());
        // Store 0 has to be filled before this call: stores 1 and 2 and the shown picture are not
        // set by hand here, and the tests find them equal to store 0.
        SetPanelDefaults(panel, options);
    }
    void press(int mode) {
        QTest::mouseClick(&control<QPushButton>(console, "Option4", mode), Qt::LeftButton);
    }
    QImage shown() const { return panel.shown.toImage(); }
    QImage builtIn(int mode) const {
        return panel.pictures[static_cast<std::size_t>(mode)].toImage();
    }
    QColor labelColour(int i) const {
        return panel.labels[i]->palette().color(QPalette::WindowText);
    }
    // Every label 1 to 23 has the colour.
    void expectLabels(QColor colour) const {
        // A failed ASSERT leaves just this helper, at the first wrong label; the test that called
        // it goes on.
        for (int i = 1; i <= 23; ++i) ASSERT_EQ(labelColour(i), colour) << i;
    }
    // "個別に設定する", and "ユーザーパネル" with a file for a mode.
    void userPicture(int mode, const QString& file) {
        // Indexed by mode. The button numbers do not follow the modes: OFF uses Option3_6, ON1
        // Option3_2 and ON2 Option3_5, whereas the paths count 0, 1, 2.
        const OptionId userButton[] = {ids::Option3_6, ids::Option3_2, ids::Option3_5};
        const OptionId path[] = {ids::txtSelectPanel_0, ids::txtSelectPanel_1,
                                 ids::txtSelectPanel_2};
        options.setValue(ids::Option3_1, -1);
        options.setValue(userButton[mode], -1);
        options.setText(path[mode], file);
    }
    QString writeJpeg(const QString& name, QColor colour) {
        // Much smaller than the built-in picture, so the size alone tells them apart. JPEG is
        // lossy, so tests look for a strong colour channel and not for the exact colour.
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = folder.filePath(name);
        EXPECT_TRUE(QImageWriter(file, "jpeg").write(image));
        return file;
    }
};

TEST_F(ConsoleBacklight, TheFrameHoldsThreeOptionButtonsWithOffDown) {
    console.show();
    EXPECT_EQ(control<QGroupBox>(console, "Frame2").title(), QStringLiteral("バックライト"));
    const char* captions[] = {"OFF", "ON1", "ON2"};
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(control<QPushButton>(console, "Option4", m).text(),
                  QString::fromLatin1(captions[m]));
        EXPECT_EQ(control<QPushButton>(console, "Option4", m).isChecked(), m == 0) << m;
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(&control<QPushButton>(console, "Option4", m));
        EXPECT_EQ(a->role(), QAccessible::RadioButton) << m;
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(captions[m]));
    }
    EXPECT_EQ(backlight.mode(), 0);
    press(2);
    EXPECT_EQ(backlight.mode(), 2);
    EXPECT_FALSE(control<QPushButton>(console, "Option4(0)").isChecked());
    press(2);  // the button down stays down
    EXPECT_EQ(backlight.mode(), 2);
}

TEST_F(ConsoleBacklight, CaptionsAreBlackRedAndBlue) {
    console.show();
    const QImage shot = console.grab().toImage();
    // How many caption pixels of a button come near the colour.
    const auto inked = [&](int mode, QColor colour) {
        QPushButton* b = &control<QPushButton>(console, "Option4", mode);
        const QRect place(b->mapTo(&console, QPoint(0, 0)), b->size());
        int n = 0;
        // Leaves out three pixels on each side to keep the button's frame out of the count.
        // QRect's bottom() and right() are the last pixel inside, not one past it.
        for (int y = place.top() + 3; y < place.bottom() - 2; ++y)
            for (int x = place.left() + 3; x < place.right() - 2; ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Adds 1 when the three channel differences sum to less than 60: (200, 0, 0) is 55
                // away from pure red and counts, (255, 30, 30) is exactly 60 away and does not.
                n += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                         qAbs(c.blue() - colour.blue()) <
                     60;
            }
        return n;
    };
    EXPECT_GT(inked(0, Qt::black), 20);
    EXPECT_GT(inked(1, Qt::red), 20);
    EXPECT_GT(inked(2, Qt::blue), 20);
    EXPECT_EQ(inked(0, Qt::red) + inked(1, Qt::blue) + inked(2, Qt::red), 0);
}

TEST_F(ConsoleBacklight, BuiltInPicturesWithTheDefaultColoursInEveryMode) {
    // OFF comes last so that the labels have to return from pale green to white; at the start it
    // is already down.
    const struct {
        int mode;
        QColor labels;
    } steps[] = {{1, QColor(0xC0, 0xFF, 0xC0)}, {2, QColor(0xC0, 0xFF, 0xC0)}, {0, Qt::white}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.mode);
        press(s.mode);
        EXPECT_EQ(shown(), builtIn(s.mode));
        expectLabels(s.labels);
    }
    // The three stores hold one picture: the modes differ only in the labels' colour.
    EXPECT_EQ(builtIn(1), builtIn(0));
    EXPECT_EQ(builtIn(2), builtIn(0));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ConsoleBacklight, AUserPictureForOn1AndTheBuiltInOneForOffAgain) {
    userPicture(1, writeJpeg(QStringLiteral("on1.jpg"), QColor(250, 20, 20)));
    press(1);
    ASSERT_EQ(shown().size(), QSize(64, 48));
    EXPECT_GT(shown().pixelColor(30, 20).red(), 220);
    press(0);
    EXPECT_EQ(shown(), builtIn(0));
    // Unless OFF has a picture of its own.
    userPicture(0, writeJpeg(QStringLiteral("off.jpg"), QColor(20, 20, 250)));
    // OFF is already down, and pressing it again would not be a switch; going through ON1 makes
    // OFF take up its new picture.
    press(1);
    press(0);
    EXPECT_GT(shown().pixelColor(30, 20).blue(), 220);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ConsoleBacklight, ADeletedPictureKeepsThePanelsPictureButTheLabelsTakeTheModesColour) {
    userPicture(1, writeJpeg(QStringLiteral("on1.jpg"), QColor(250, 20, 20)));
    const QString on2 = writeJpeg(QStringLiteral("on2.jpg"), QColor(20, 250, 20));
    userPicture(2, on2);
    // The lowest byte is red: 0x000080FF stands for red FF, green 80, blue 00, as expected below.
    options.setValue(ids::Command5_2, 0x000080FF);  // orange
    press(1);
    const QImage on1 = shown();
    // The file goes after its path was set and before the press, so the loss is met by the switch
    // itself.
    ASSERT_TRUE(QFile::remove(on2));
    press(2);
    EXPECT_EQ(shown(), on1);
    expectLabels(QColor(0xFF, 0x80, 0x00));
    // A missing file is passed over in silence, unlike a file with unusable content, which brings
    // up a box.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ConsoleBacklight, TextNamedAsABitmapIsReportedAndOnlyTheLabelsChange) {
    // The file exists and has a picture's extension, so it is the content that fails to load.
    const QString text = folder.filePath(QStringLiteral("panel.bmp"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("panel picture\r\n");
    f.close();
    userPicture(2, text);
    options.setValue(ids::Command5_2, 0x00FF00FF);
    press(2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("エラーです。\r\n\r\nエラーコード：481"
                             "　指定した画像の内容が不正です。この部分では扱えません。"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.shown[0].details, QStringLiteral("画像ファイル：") + text);
    EXPECT_EQ(shown(), builtIn(0));  // as start-up left it
    expectLabels(QColor(0xFF, 0x00, 0xFF));
}

}  // namespace
