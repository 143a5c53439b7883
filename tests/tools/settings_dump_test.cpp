#include "tools/fareunit_tool/settings_dump.h"
#include "options/option_ids.h"

#include <gtest/gtest.h>
#include <QStringList>

#include "settings/settings_file.h"

namespace {

SettingsRecords sample() {
    SettingsRecords r;
    r.options.texts[ids::Text2_0.index()] = QStringLiteral("/data");
    r.options.texts[ids::txtSelectSound_7.index()] = QStringLiteral("C:\\音\\\"送り\".wav");
    r.options.values[ids::Check3_0.index()] = 1;
    r.options.values[ids::Command9_1.index()] = 0x0000FFFF;
    r.options.values[ids::Combo3.index()] = -1;
    r.controlPanel = {1, 300, 1500, 1, 0, 12000, -45};
    r.panelPosition = {30, 60};
    for (std::size_t i = 0; i < r.customColours.size(); ++i)
        r.customColours[i] = static_cast<std::uint8_t>(i * 5);
    r.cellFormats[22] = {2, 1, -1};
    return r;
}

TEST(SettingsDump, ShowsEveryFieldByItsControlName) {
    const SettingsDump dump = dumpSettings(encodeSettings(sample()));
    ASSERT_FALSE(dump.problem);
    const QStringList lines = dump.text.split(u'\n');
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

TEST(SettingsDump, TheCellCountIsShownAsTheFileHoldsIt) {
    QByteArray bytes = encodeSettings(sample());
    const qsizetype at = bytes.size() - 23 * 6 - 2;
    bytes[at] = 7;
    EXPECT_TRUE(dumpSettings(bytes).text.contains(QStringLiteral("\nCellCount = 7\n")));
}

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
        EXPECT_TRUE(dump.text.endsWith(QString::fromUtf8(c.lastLine) + u'\n')) << c.size;
    }
}

}  // namespace
