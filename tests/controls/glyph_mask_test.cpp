/*
 * Checks the turning of a text piece into a grid of dots, and the cache that keeps the results. A
 * key names the text, face, weight, pixel size and vertical offset; rasterGlyph prints it into
 * rows of bits, and GlyphCache prints a key only when it is new to it.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "controls/glyph_mask.h"

namespace {

DotGlyphKey key(const char16_t* text, DotFace face = DotFace::Gothic, bool bold = false,
                int pixels = kDotFontPixels, int y = 0) {
    return {QString::fromUtf16(text), face, bold, pixels, y};
}

// Gives the first row with a dot, or -1 for an empty mask.
int topRow(const GlyphMask& m) {
    for (int j = 0; j < GlyphMask::kSize; ++j)
        if (m.rows[j]) return j;
    return -1;
}

// QFontInfo reports the font really matched, not the one requested, so a substituted font fails
// here by name.
TEST(GlyphMask, TheInstalledFacesAreTheIpaFaces) {
    EXPECT_EQ(QFontInfo(dotFont(DotFace::Gothic, kDotFontPixels)).family(), "IPAGothic");
    EXPECT_EQ(QFontInfo(dotFont(DotFace::Mincho, kDotFontPixels)).family(), "IPAMincho");
    EXPECT_EQ(QFontInfo(dotFont(DotFace::Gothic, kDotFontPixels)).pixelSize(), 19);
}

TEST(GlyphMask, CharactersBecomeDotsAndBlanksDoNot) {
    EXPECT_FALSE(rasterGlyph(key(u"東")).empty());
    EXPECT_FALSE(rasterGlyph(key(u"A")).empty());
    EXPECT_TRUE(rasterGlyph(key(u"")).empty());
    EXPECT_TRUE(rasterGlyph(key(u"　")).empty());
    // Printing is bi-level and repeatable: the same piece gives the same dots.
    EXPECT_EQ(rasterGlyph(key(u"駅")), rasterGlyph(key(u"駅")));
}

TEST(GlyphMask, FacesDiffer) {
    EXPECT_NE(rasterGlyph(key(u"の", DotFace::Gothic)), rasterGlyph(key(u"の", DotFace::Mincho)));
}

// A higher bit is a dot further right. A row 0110 becomes 1110, and the mask 0x3FFFF keeps 18
// columns, dropping a dot pushed past the right edge.
TEST(GlyphMask, BoldWidensEveryStrokeByOneDotToTheRight) {
    const GlyphMask regular = rasterGlyph(key(u"駅"));
    const GlyphMask bold = rasterGlyph(key(u"駅", DotFace::Gothic, true));
    for (int j = 0; j < GlyphMask::kSize; ++j)
        EXPECT_EQ(bold.rows[j], (regular.rows[j] | regular.rows[j] << 1) & 0x3FFFF) << j;
}

TEST(GlyphMask, SmallPrintLowerInTheCellIsSmallerAndLower) {
    const GlyphMask full = rasterGlyph(key(u"は"));
    const GlyphMask small = rasterGlyph(key(u"は", DotFace::Gothic, false, kSmallDotFontPixels, 4));
    // A blank small glyph would give -1 and fail here too, so the dot count below cannot pass on
    // an empty mask.
    EXPECT_GT(topRow(small), topRow(full));
    int fullDots = 0, smallDots = 0;
    for (int j = 0; j < GlyphMask::kSize; ++j) {
        fullDots += __builtin_popcount(full.rows[j]);
        smallDots += __builtin_popcount(small.rows[j]);
    }
    EXPECT_LT(smallDots, fullDots);
}

TEST(GlyphMask, CachePrintsEachPieceOnce) {
    GlyphCache cache;
    const GlyphMask& first = cache.mask(key(u"前"));
    EXPECT_EQ(cache.rasterCount(), 1);
    EXPECT_EQ(cache.mask(key(u"前")), first);
    EXPECT_EQ(cache.rasterCount(), 1);
    // Face and weight belong to the key: the same character in Mincho and in bold adds two prints,
    // making three.
    cache.mask(key(u"前", DotFace::Mincho));
    cache.mask(key(u"前", DotFace::Gothic, true));
    EXPECT_EQ(cache.rasterCount(), 3);
}

}  // namespace
