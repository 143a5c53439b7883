/*
 * Checks the text listing that dumpSettings makes from the bytes of a settings file. The tests
 * share one path: sample() gives records with known values, encodeSettings turns them into bytes,
 * a test may alter the records or the bytes, and the dump's text, warnings and problem are
 * compared with literal expectations. A warning leaves the dump complete, while a problem ends it
 * at the field concerned. fieldsOf strips the captions where only the values matter.
 */
#include "tools/fareunit_tool/settings_dump.h"
#include "options/option_ids.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <functional>

#include "settings/settings_file.h"

namespace {

// The values bring out the different forms of output: text with a backslash and quotes, a colour,
// negative numbers, a block of bytes and a cell format. Fields not set here keep the defaults of
// the records, which the tests expect to see as 0, as for Check1.
SettingsRecords sample() {
    SettingsRecords r;
    r.options.texts[ids::Text2_0.index()] = QStringLiteral("/data");
    r.options.texts[ids::txtSelectSound_7.index()] = QStringLiteral("C:\\音\\\"送り\".wav");
    r.options.values[ids::Check3_0.index()] = 1;
    r.options.values[ids::Command9_1.index()] = 0x0000FFFF;
    r.options.values[ids::Combo3.index()] = -1;
    r.controlPanel = {1, 300, 1500, 1, 0, 12000, -45};
    r.panelPosition = {30, 60};
    // The product is cut to a byte, so the values wrap: index 64 gives 320, which is stored as 64
    // and listed as 40 in hex at the start of row +64.
    for (std::size_t i = 0; i < r.customColours.size(); ++i)
        r.customColours[i] = static_cast<std::uint8_t>(i * 5);
    // Index 22 is the last of the 23 cells and is listed as Degit(23), since the dump counts cells
    // from 1.
    r.cellFormats[22] = {2, 1, -1};
    return r;
}

// The lines of the dump without the captions after "  # ".
QStringList fieldsOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    // section keeps what stands before the first separator, so a sample text must not contain that
    // separator itself. trimmed then drops the padding that aligns the captions.
    for (QString& line : lines) line = line.section(QStringLiteral("  # "), 0, 0).trimmed();
    return lines;
}

// Lines are looked up anywhere in the listing; the line count near the end then catches a field
// that is missing or listed twice. Text stands in quotes, with inner quotes doubled and
// backslashes left as they are.
TEST(SettingsDump, ShowsEveryFieldByItsControlName) {
    const SettingsDump dump = dumpSettings(encodeSettings(sample()));
    ASSERT_FALSE(dump.problem);
    EXPECT_TRUE(dump.warnings.isEmpty());
    const QStringList lines = fieldsOf(dump.text);
    for (const char* line : {
             "[1 FolderRecord]",
             "Text2(0) = \"/data\"",
             "Check3(0) = 1",
             "Command9(1) = 0x0000FFFF",
             "Combo3 = -1",
             "txtSelectSound(7) = \"C:\\音\\\"\"送り\"\".wav\"",
             "[7 ControlPanelRecord]",
             "BackFrameIndex = 1",
             "HScroll1(0).Value = 300",
             "HScroll1(1).Value = 1500",
             "Check2.Value = 1",
             "frmCtl.Top = -45",
             "Form1.Left = 30",
             "+ 0 = 00 05 0A 0F 14 19 1E 23 28 2D 32 37 3C 41 46 4B",
             "+64 = 40 45 4A 4F",
             "CellCount = 23",
             "Degit(1) = Shift 0, ZeroMode 0, FillZero 0",
             "Degit(23) = Shift 2, ZeroMode 1, FillZero -1",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // One line a field: the options, 7 + 2 record fields, 5 hex lines, the count, 23 cells,
    // 11 headings and the empty rest after the last line break.
    EXPECT_EQ(lines.size(), static_cast<qsizetype>(kOptionCount) + 9 + 5 + 1 + 23 + 11 + 1);
    EXPECT_EQ(lines.indexOf(QStringLiteral("[2 PanelRecord]")), 3);
}

// Lines are compared whole, with their padding: the # comes after 30 characters, as in "Check1 =
// 0" followed by 20 blanks. A longer field, such as Degit(23), gets two blanks before it.
TEST(SettingsDump, EachFieldHasTheCaptionTheDialogShowsBesideIt) {
    const QStringList lines = dumpSettings(encodeSettings(sample())).text.split(u'\n');
    for (const char* line : {
             "Text2(0) = \"/data\"            # 運賃データ(*.hy3)のあるフォルダー",
             "Check1 = 0                    # 整理券番号自動表示機能を使用",
             // A short caption is told by its frame's; blanks for a list show as "…".
             "Option3(3) = 0                # ON1の画像 / 内蔵",
             "Check3(3) = 0                 # データの…列目の値を、…コマ目に表示する。",
             "Combo4(4) = 0                 # 情報用数字の設定",
             "Combo5 = 0                    # 「次は」の表示設定 / フォントオプション",
             "HScroll1(0).Value = 300       # ｽｸﾛｰﾙ速度",
             "Check2.Value = 1              # 深夜料金",
             "Degit(23) = Shift 2, ZeroMode 1, FillZero -1  # 運賃欄 23 の書式",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
}

TEST(SettingsDump, WhatTheSimulatorWouldNotWriteIsAWarning) {
    QByteArray bytes = encodeSettings(sample());
    // The file ends with 23 cell formats of 6 bytes, and the two-byte count stands just before
    // them. Its low byte comes first, so writing 7 there turns 23 into 7.
    const qsizetype at = bytes.size() - 23 * 6 - 2;
    bytes[at] = 7;
    const SettingsDump dump = dumpSettings(bytes + "xyz");
    EXPECT_FALSE(dump.problem);
    EXPECT_TRUE(fieldsOf(dump.text).contains(QStringLiteral("CellCount = 7")));
    // Warnings come in file order, the count before the bytes left over, and comparing the whole
    // list also fails on a third one.
    EXPECT_EQ(dump.warnings,
              QStringList({QStringLiteral("運賃欄の数が 7 です（シミュレーターは 23 と書き、読む"
                                          "ときは数にかかわらず 23 欄を読みます）。"),
                           QStringLiteral("最後の項目の後に 3 バイトあります。シミュレーターは"
                                          "読み飛ばします。")}));
}

// Nothing marks a settings file but its values: a file whose field holds a value the simulator
// does not take is refused there, and so is any other kind of file.
TEST(SettingsDump, AValueTheSimulatorRefusesEndsTheDump) {
    // Each case moves one field out of its range, some by a single step: 0x01000000 is one above
    // the highest colour, 3001 one above the longest wait. The text in says is only a part of the
    // message.
    struct Case {
        std::function<void(SettingsRecords&)> change;
        const char* lastLine;
        const char* says;
    } cases[] = {
        {[](SettingsRecords& r) { r.options.values[ids::Check1.index()] = 170; }, "Check1 = 170",
         "「Check1」が 170 で、シミュレーターが読み込まない値です（チェックボックスは 0 か 1）"},
        {[](SettingsRecords& r) { r.options.values[ids::Option3_7.index()] = 1; }, "Option3(7) = 1",
         "（オプションボタンは -1 か 0）"},
        {[](SettingsRecords& r) { r.options.values[ids::Combo6.index()] = 3; }, "Combo6 = 3",
         "（リストの位置は -1〜2）"},
        {[](SettingsRecords& r) { r.options.values[ids::Command9_2.index()] = 0x01000000; },
         "Command9(2) = 0x01000000", "（色は 0x00000000〜0x00FFFFFF）"},
        {[](SettingsRecords& r) { r.controlPanel.scrollSpeed = 0; }, "HScroll1(0).Value = 0",
         "（1〜2000）"},
        {[](SettingsRecords& r) { r.controlPanel.scrollWait = 3001; }, "HScroll1(1).Value = 3001",
         "（0〜3000）"},
        {[](SettingsRecords& r) { r.controlPanel.BackFrameIndex = 2; }, "BackFrameIndex = 2",
         "（0〜1）"},
    };
    for (const Case& c : cases) {
        // A fresh sample for each case, because the dump stops at the first refused value and an
        // earlier one would hide the next.
        SettingsRecords records = sample();
        c.change(records);
        const SettingsDump dump = dumpSettings(encodeSettings(records));
        ASSERT_TRUE(dump.problem) << c.lastLine;
        EXPECT_TRUE(dump.problem->contains(QString::fromUtf8(c.says)))
            << dump.problem->toStdString();
        // The text ends with a line break, so the last element is empty and the last listed field
        // is the one before it. The refused value itself is still listed.
        EXPECT_EQ(fieldsOf(dump.text).value(fieldsOf(dump.text).size() - 2),
                  QString::fromUtf8(c.lastLine));
    }
}

// Nine bytes hold exactly the first record, so the second heading is still written and Check1
// fails at offset 9. One byte less than the whole spoils only the last cell, and the last case
// leaves two of the six bytes of the first cell.
TEST(SettingsDump, AFileCutShortStopsAtTheFieldItCannotHold) {
    const QByteArray whole = encodeSettings(sample());
    struct Case {
        qsizetype size;
        const char* lastLine;
        const char* missing;
    } cases[] = {
        {0, "[1 FolderRecord]", "「Text2(0)」（オフセット 0）"},
        {3, "[1 FolderRecord]", "「Text2(0)」（オフセット 0）"},
        {9, "[2 PanelRecord]", "「Check1」（オフセット 9）"},
        {whole.size() - 1, "Degit(22) = Shift 0, ZeroMode 0, FillZero 0", "「Degit(23)」"},
        {whole.size() - 23 * 6 + 2, "[11 CellFormatTable]", "「Degit(1)」"},
    };
    for (const Case& c : cases) {
        const SettingsDump dump = dumpSettings(whole.first(c.size));
        ASSERT_TRUE(dump.problem) << c.size;
        EXPECT_TRUE(dump.problem->contains(QString::fromUtf8(c.missing)))
            << dump.problem->toStdString();
        // Unlike a refused value, a field cut short is not listed, so the last line is the field
        // or heading before it.
        EXPECT_EQ(fieldsOf(dump.text).value(fieldsOf(dump.text).size() - 2),
                  QString::fromUtf8(c.lastLine))
            << c.size;
    }
}

}  // namespace
