/*
 * Checks how a dot typeface is picked for a text and how vertical punctuation is turned back. The
 * text is encoded to code page 932, its first character becomes a number, and that number with a
 * font mode selects Gothic or Mincho. Prefix faces depend on a mode alone.
 */
#include <gtest/gtest.h>

#include "controls/dot_face.h"
#include "platform/cp932.h"

namespace {

// Takes the same two steps for each test text: encode, then read the first character only.
int codeOf(const char16_t* text) { return firstCharCode(cp932::encode(QString::fromUtf16(text))); }

// A two-byte character gives lead byte times 256 plus trail byte, so 93 8C becomes 0x938C. Empty
// text gives 0.
TEST(DotFace, FirstCharacterCodeInCodePage932) {
    EXPECT_EQ(codeOf(u"東"), 0x938C);
    EXPECT_EQ(codeOf(u"の"), 0x82CC);
    EXPECT_EQ(codeOf(u"Ａ"), 0x8260);
    EXPECT_EQ(codeOf(u"A東"), 0x41);
    EXPECT_EQ(codeOf(u"ｱ"), 0xB1);  // half-width kana is single-byte
    EXPECT_EQ(codeOf(u""), 0);
    EXPECT_EQ(firstCharCode(QByteArray("\x93", 1)), 0x93);  // a lead byte cut off from its trail
}

// Mode 2 sets kana in Mincho, mode 3 sets them in Gothic, and mode 4 keeps Gothic for full-width
// letters and digits. Modes -1 and 5 fall back to Gothic.
TEST(DotFace, FontModeChoosesTheFaceFromTheFirstCharacter) {
    constexpr DotFace G = DotFace::Gothic, M = DotFace::Mincho;
    const struct {
        int fontMode;
        const char16_t* text;
        DotFace face;
    } cases[] = {
        {0, u"東", G}, {0, u"の", G}, {1, u"東", M}, {1, u"A", M},  {2, u"東", G}, {2, u"の", M},
        {2, u"A", G},  {2, u"亜", G},  // 亜 88 9F, the first kanji
        {2, u"ー", M}, {3, u"東", M}, {3, u"の", G}, {3, u"A", M},  {4, u"Ａ", G}, {4, u"A", M},
        {4, u"０", G}, {4, u"ｚ", G}, {4, u"の", M}, {4, u"東", M}, {5, u"東", G}, {-1, u"の", G},
    };
    for (const auto& c : cases)
        EXPECT_EQ(faceForName(c.fontMode, codeOf(c.text)), c.face)
            << "FontMode " << c.fontMode << " " << QString::fromUtf16(c.text).toStdString();
}

TEST(DotFace, PrefixFacesByTsugiwaFontMode) {
    constexpr DotFace G = DotFace::Gothic, M = DotFace::Mincho;
    const struct {
        int mode;
        DotFace tsugi, wa;
    } cases[] = {{0, G, G}, {1, G, M}, {2, M, M}, {3, M, G}, {4, G, G}, {-1, G, G}};
    for (const auto& c : cases) {
        EXPECT_EQ(faceForPrefix(c.mode).tsugi, c.tsugi) << c.mode;
        EXPECT_EQ(faceForPrefix(c.mode).wa, c.wa) << c.mode;
    }
}

// Only a text of exactly one character is replaced; two vertical bars in a row come back
// unchanged.
TEST(DotFace, VerticalFormsShowTheirHorizontalForms) {
    const struct {
        const char16_t *in, *out;
    } cases[] = {{u"丨", u"ー"}, {u"｜", u"－"},     {u"↓", u"→"}, {u"↑", u"←"},
                 {u"東", u"東"}, {u"丨丨", u"丨丨"}, {u"", u""}};
    for (const auto& c : cases)
        EXPECT_EQ(horizontalForm(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

}  // namespace
