#include <gtest/gtest.h>
#include <QLabel>

#include "panel/ticket_labels.h"
#include "tests/support/fake_panel.h"

namespace {

// The captions a style writes, label by label: label 1, 2, 9, 10 and 23 (nullptr where the label
// keeps its caption), how many labels change, and label 1's face and size.
struct StyleCase {
    int style, leadingZero;
    const char *label1, *label2, *label9, *label10, *label23;
    int changed;
    LabelFace face;
    int points;
};

constexpr LabelFace kNumC2 = LabelFace::NumC2, kPGothic = LabelFace::PGothic;

// clang-format off
const StyleCase kStyles[] = {
    {0, 0, "１", "２", "９", "１０", "２３", 23, kNumC2, 14},
    {0, 1, "０１", "０２", "０９", "１０", "２３", 23, kNumC2, 14},
    {1, 0, "０", "１", "８", "９", "２２", 23, kNumC2, 14},
    {1, 1, "００", "０１", "０８", "０９", "２２", 23, kNumC2, 14},
    {2, 0, "な し", "１", "８", "９", "２２", 23, kPGothic, 12},
    {2, 1, "な し", "０１", "０８", "０９", "２２", 23, kPGothic, 12},
    {3, 0, "な し", "２", "９", "１０", "２３", 23, kPGothic, 12},
    {3, 1, "な し", "０２", "０９", "１０", "２３", 23, kPGothic, 12},
    {4, 0, "無 券", "１", "８", "９", "２２", 23, kPGothic, 12},
    {4, 1, "無 券", "０１", "０８", "０９", "２２", 23, kPGothic, 12},
    {5, 0, "無 券", "２", "９", "１０", "２３", 23, kPGothic, 12},
    {5, 1, "無 券", "０２", "０９", "１０", "２３", 23, kPGothic, 12},
    {6, 0, "券なし", "１", "８", "９", "２２", 23, kPGothic, 12},
    {6, 1, "券なし", "０１", "０８", "０９", "２２", 23, kPGothic, 12},
    {7, 0, "券なし", "２", "９", "１０", "２３", 23, kPGothic, 12},
    {7, 1, "券なし", "０２", "０９", "１０", "２３", 23, kPGothic, 12},
    {8, 0, "券無し", "１", "８", "９", "２２", 23, kPGothic, 12},
    {8, 1, "券無し", "０１", "０８", "０９", "２２", 23, kPGothic, 12},
    {9, 0, "券無し", "２", "９", "１０", "２３", 23, kPGothic, 12},
    {9, 1, "券無し", "０２", "０９", "１０", "２３", 23, kPGothic, 12},
    {10, 0, "", "１", "８", "９", "２２", 23, kPGothic, 14},
    {10, 1, "", "０１", "０８", "０９", "２２", 23, kPGothic, 14},
    {11, 0, "", "２", "９", "１０", "２３", 23, kPGothic, 14},
    {11, 1, "", "０２", "０９", "１０", "２３", 23, kPGothic, 14},
    // Any value other than 0 puts the leading zero on.
    {0, -1, "０１", "０２", "０９", "１０", "２３", 23, kNumC2, 14},
    // Outside the list: a list without a selection, one beyond its end, the extremes.
    {-1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, kNumC2, 14},
    {12, 1, "", nullptr, nullptr, nullptr, nullptr, 1, kPGothic, 14},
    {-32768, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, kNumC2, 14},
    {32767, 0, "", nullptr, nullptr, nullptr, nullptr, 1, kPGothic, 14},
};
// clang-format on

std::optional<QString> caption(const char* text) {
    if (!text) return std::nullopt;
    return QString::fromUtf8(text);
}

TEST(LabelCaptions, EveryStyleWithAndWithoutTheLeadingZero) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " zero " << c.leadingZero);
        const LabelCaptions out = labelCaptions(c.style, c.leadingZero);
        EXPECT_EQ(out.caption[1], caption(c.label1));
        EXPECT_EQ(out.caption[2], caption(c.label2));
        EXPECT_EQ(out.caption[9], caption(c.label9));
        EXPECT_EQ(out.caption[10], caption(c.label10));
        EXPECT_EQ(out.caption[23], caption(c.label23));
        int changed = 0;
        for (int i = 1; i <= 23; ++i) changed += out.caption[i].has_value();
        EXPECT_EQ(changed, c.changed);
        EXPECT_FALSE(out.caption[0]);
        EXPECT_EQ(out.firstFace, c.face);
        EXPECT_EQ(out.firstPoints, c.points);
    }
}

// The labels of a panel as the numbering styles leave them.
class NumberingStyles : public ::testing::Test {
protected:
    NumberingStyles() {
        for (int i = 1; i <= 23; ++i) {
            window.labels[i]->setText(ticketNumberText(i, false));
            window.labels[i]->setFont(labelFont(LabelFace::NumC2, 12));
        }
    }
    QLabel& label(int i) { return *window.labels[i]; }
    FakePanel window;
    Panel& panel = window;
};

TEST_F(NumberingStyles, OnlyLabelOneChangesItsFace) {
    panel.setNumberingStyle(4, 0);
    EXPECT_EQ(label(1).text(), QStringLiteral("無 券"));
    EXPECT_EQ(label(1).font().families().value(0), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(label(1).font().pointSize(), 12);
    EXPECT_FALSE(label(1).font().bold());
    EXPECT_EQ(label(2).text(), QStringLiteral("１"));
    EXPECT_EQ(label(23).text(), QStringLiteral("２２"));

    panel.setNumberingStyle(0, 0);
    EXPECT_EQ(label(1).text(), QStringLiteral("１"));
    EXPECT_EQ(label(1).font().families().value(0), QStringLiteral("Kv_NumC2"));
    EXPECT_EQ(label(1).font().pointSize(), 14);
    EXPECT_TRUE(label(1).font().bold());  // the bold Gothic standing in for the numeral face
    for (int i = 2; i <= 23; ++i) {
        EXPECT_EQ(label(i).font(), labelFont(LabelFace::NumC2, 12)) << i;
        EXPECT_EQ(label(i).text(), ticketNumberText(i, false)) << i;
    }
}

TEST_F(NumberingStyles, AListWithoutSelectionChangesOnlyLabelOnesFace) {
    panel.setNumberingStyle(5, 1);
    panel.setNumberingStyle(-1, 0);
    // Label 1 keeps its word, now in the numeral face at 14 points; the numbers stay as they were.
    EXPECT_EQ(label(1).text(), QStringLiteral("無 券"));
    EXPECT_EQ(label(1).font(), labelFont(LabelFace::NumC2, 14));
    EXPECT_EQ(label(2).text(), QStringLiteral("０２"));
    EXPECT_EQ(label(23).text(), QStringLiteral("２３"));
    EXPECT_EQ(window.labels[0]->text(), QString());  // the hidden label 0 is nobody's
}

}  // namespace
