/*
 * Covers the conversions behind the common dialogs: filter lists of NUL-ended code page strings
 * into Qt name filters, plain text in the information box, and a byte table of custom colours to
 * and from QColorDialog.
 */
#include <gtest/gtest.h>
#include <QColorDialog>
#include <QLabel>

#include "platform/colour.h"
#include "platform/cp932.h"
#include "reslib/dialog_parts.h"

using namespace VelkP4Res;

// Each item ends in a NUL and one more NUL closes the list, so an empty item list gives a single
// NUL.
static QByteArray filterOf(std::initializer_list<const char16_t*> items) {
    QByteArray f;
    for (const char16_t* item : items) f += cp932::encode(QString::fromUtf16(item)) + '\0';
    return f + '\0';
}

TEST(FileDialogFilter, PairsBecomeNameFilters) {
    EXPECT_EQ(fileDialogNameFilters(
                  filterOf({u"Waveサウンド(*.wav)", u"*.wav", u"MIDIサウンド(*.mid)", u"*.mid"})),
              (QStringList{QStringLiteral("Waveサウンド(*.wav)"),
                           QStringLiteral("MIDIサウンド(*.mid)")}));
    // This label does not contain its pattern, so the pattern is appended in brackets, with the
    // semicolon turned into a space.
    EXPECT_EQ(fileDialogNameFilters(filterOf({u"画像", u"*.bmp;*.gif"})),
              QStringList{QStringLiteral("画像 (*.bmp *.gif)")});
    EXPECT_TRUE(fileDialogNameFilters(QByteArray()).isEmpty());
    // A label without its pattern at the end of the list is dropped.
    EXPECT_EQ(fileDialogNameFilters(QByteArray("All\0*.*\0Odd\0", 13)),
              QStringList{QStringLiteral("All (*.*)")});
}

TEST(InfoDialog, ShowsTheTextAsPlainText) {
    auto dialog =
        createInfoDialog(nullptr, 1, QStringLiteral("機種：fareunit\r\nバージョン：4.0.0"));
    auto* text = dialog->findChild<QLabel*>(QStringLiteral("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("機種：fareunit\r\nバージョン：4.0.0"));
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
}

TEST(ColourTable, CustomColoursTravelThroughTheTable) {
    EXPECT_EQ(colourToBgr(QColor(0x11, 0x22, 0x33)), 0x00332211);
    EXPECT_EQ(colourFromBgr(0x00332211), QColor(0x11, 0x22, 0x33));

    CustomColourTable table{};
    // Each colour takes four bytes with red first, so colour 5 has its red, 50, at byte 20.
    for (int i = 0; i < 16; ++i) table[4 * i] = static_cast<std::uint8_t>(i * 10);  // red i*10
    table[64] = 0xAB;  // the spare bytes are left as they are
    loadCustomColours(table);
    EXPECT_EQ(QColorDialog::customColor(5), QColor(50, 0, 0));
    CustomColourTable back{};
    // Storing must not touch this byte, so it is set beforehand to let the whole tables compare
    // equal.
    back[64] = 0xAB;
    storeCustomColours(back);
    EXPECT_EQ(back, table);
}
