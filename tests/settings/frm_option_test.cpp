#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <set>

#include "settings/frm_option.h"
#include "settings/option_table.h"
#include "tests/support/fakes.h"

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

TEST(OptionTable, EveryStoredFieldAppearsOnce) {
    std::set<std::pair<int, int>> fields;
    for (const OptionRow& row : optionTable())
        EXPECT_TRUE(fields.insert({row.record, row.field}).second) << row.control;
    // Records 1 to 6 field by field, as the settings file holds them.
    const int fieldsPerRecord[] = {2, 17, 13, 8, 19, 6};
    for (int record = 1; record <= 6; ++record)
        for (int field = 1; field <= fieldsPerRecord[record - 1]; ++field)
            EXPECT_TRUE(fields.count({record, field})) << record << "." << field;
}

TEST(OptionTable, EachGroupHasOneSelectedButtonAtFirstStart) {
    std::map<std::string_view, int> selected;
    for (const OptionRow& row : optionTable())
        if (row.kind == OptionKind::Choice) selected[row.group] += row.defaultValue == -1 ? 1 : 0;
    for (const auto& [group, count] : selected) EXPECT_EQ(count, 1) << group;
}

class FrmOptionTest : public ::testing::Test {
protected:
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 30))};
    frmOption dialog;
    void SetUp() override { dialog.Load(); }
};

TEST_F(FrmOptionTest, ControlsAreMadeFromTheTableWithTheirDesignValues) {
    for (const OptionRow& row : optionTable()) {
        QWidget* w = dialog.findChild<QWidget*>(qs(row.control));
        ASSERT_NE(w, nullptr) << row.control;
        if (row.kind != OptionKind::Path && row.kind != OptionKind::Text) {
            EXPECT_EQ(dialog.option(row.control), row.designValue.value_or(row.defaultValue))
                << row.control;
        } else if (row.kind == OptionKind::Path) {
            EXPECT_EQ(dialog.optionText(row.control), QString()) << row.control;
        }
    }
    for (const char* name :
         {"Combo4(0)", "Combo4(1)", "Combo4(2)", "Combo4(3)", "Combo4(4)", "Check3(4)"})
        EXPECT_FALSE(dialog.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(dialog.findChild<QWidget*>(QStringLiteral("Check3(0)"))->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FrmOptionTest, LoadFillsTheLists) {
    auto* cells = dialog.findChild<QComboBox*>(QStringLiteral("Combo4(3)"));
    ASSERT_EQ(cells->count(), 23);
    EXPECT_EQ(cells->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(cells->itemText(22), QStringLiteral("23"));
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("Combo1"))->count(), 150);
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("Combo4(4)"))->itemText(149),
              QStringLiteral("150"));
    auto* styles = dialog.findChild<QComboBox*>(QStringLiteral("Combo2"));
    ASSERT_EQ(styles->count(), 12);
    EXPECT_EQ(styles->itemText(0), QStringLiteral("1,2,3... 23 （既定の表示）"));
    EXPECT_EQ(styles->itemText(1), QStringLiteral("0,1,2... 22"));
    EXPECT_EQ(styles->itemText(11), QStringLiteral("(無地)、2,3... 23"));
    EXPECT_EQ(styles->currentIndex(), 0);
    EXPECT_EQ(dialog.optionText("Label10"), QStringLiteral("2026/03/05"));
    EXPECT_EQ(dialog.option("Combo3"), -1);
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("Combo6"))->count(), 3);
}

TEST_F(FrmOptionTest, OnlyOkClosesTheDialog) {
    dialog.setModal(false);
    dialog.show();
    dialog.reject();  // Escape
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close());  // the window's close
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FrmOptionTest, ValuesReadAndWriteInTheirStoredForms) {
    dialog.setOption("Check3(3)", 1);
    EXPECT_EQ(dialog.option("Check3(3)"), 1);
    dialog.setOption("Option6(0)", -1);
    EXPECT_EQ(dialog.option("Option6(0)"), -1);
    EXPECT_EQ(dialog.option("Option6(1)"), 0);
    // A stored group with no selection stays without one.
    dialog.setOption("Option6(0)", 0);
    EXPECT_EQ(dialog.option("Option6(0)"), 0);
    EXPECT_EQ(dialog.option("Option6(1)"), 0);
    dialog.setOption("Command9(1)", 0x00123456);
    EXPECT_EQ(dialog.option("Command9(1)"), 0x00123456);
    dialog.setOption("Combo1", 29);
    EXPECT_EQ(dialog.option("Combo1"), 29);
    dialog.setOption("Combo1", 150);  // past the list: no selection
    EXPECT_EQ(dialog.option("Combo1"), -1);
    dialog.setOptionText("txtSelectSound(9)", QStringLiteral("/tmp/二.wav"));
    EXPECT_EQ(dialog.optionText("txtSelectSound(9)"), QStringLiteral("/tmp/二.wav"));
}

}  // namespace
