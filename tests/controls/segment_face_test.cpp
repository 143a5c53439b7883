#include <gtest/gtest.h>

#include "controls/digit_cell_painter.h"
#include "controls/digit_size_class.h"
#include "platform/colour.h"
#include "reslib/dialog_parts.h"

namespace {

constexpr std::int32_t kBack = 0x808080, kBase = 0x969696, kLit = 0x72D2F8;

QImage paint(DigitFace face, int degitSize, qreal dpr, int keta, const QString& text) {
    DigitCellLook look;
    look.keta = keta;
    look.degitSize = degitSize;
    look.face = face;
    const int width = 3 * digitSizeClass(degitSize).widthPerDigit;
    QImage surface(int(std::ceil(width * dpr)),
                   int(std::ceil(digitSizeClass(degitSize).cellHeight * dpr)),
                   QImage::Format_RGB32);
    paintDigitCell(surface, dpr, width, look, text);
    return surface;
}

bool is(const QImage& image, int x, int y, std::int32_t bgr) {
    return image.pixel(x, y) == colourFromBgr(bgr).rgb();
}

struct Shape {
    DigitFace face;
    int degitSize;
    qreal dpr;
};

std::vector<Shape> allShapes() {
    std::vector<Shape> shapes;
    for (DigitFace face : {DigitFace::A, DigitFace::B, DigitFace::C})
        for (int size : {0, 1, 2, 3})
            for (qreal dpr : {1.0, 1.5, 2.0}) shapes.push_back({face, size, dpr});
    return shapes;
}

TEST(SegmentFace, StylesPickTheirFaces) {
    EXPECT_EQ(digitFaceOf(1), DigitFace::B);
    EXPECT_EQ(digitFaceOf(2), DigitFace::C);
    for (int other : {0, 3, -1, 99}) EXPECT_EQ(digitFaceOf(other), DigitFace::A) << other;
}

// A lit "8" covers every pixel of the unlit "8" beneath it, at every size and pixel ratio: the two
// layers share their advance and their device pixel grid.
TEST(SegmentFace, LitEightCoversTheUnlitEightExactly) {
    for (const Shape& s : allShapes()) {
        const QImage unlit = paint(s.face, s.degitSize, s.dpr, 3, QString());
        const QImage lit = paint(s.face, s.degitSize, s.dpr, 3, QStringLiteral("888"));
        int basePixels = 0, litPixels = 0, unlitLeft = 0;
        for (int y = 0; y < unlit.height(); ++y)
            for (int x = 0; x < unlit.width(); ++x) {
                basePixels += is(unlit, x, y, kBase);
                litPixels += is(unlit, x, y, kBase) && qRed(lit.pixel(x, y)) >= 0xE8;
                unlitLeft += is(lit, x, y, kBase);
            }
        // A layer out of step by a pixel would leave unlit slivers along the segments.
        EXPECT_GT(basePixels, 0);
        EXPECT_EQ(unlitLeft, 0) << int(s.face) << " size " << s.degitSize << " dpr " << s.dpr;
        EXPECT_EQ(litPixels, basePixels)
            << int(s.face) << " size " << s.degitSize << " dpr " << s.dpr;
    }
}

// Every character keeps within the advance of "8": drawn in the last position it lights nothing
// in the two positions before it.
TEST(SegmentFace, EveryGlyphStaysInsideItsAdvance) {
    for (const Shape& s : allShapes()) {
        const int lastStart =
            int(std::lround(2 * digitSizeClass(s.degitSize).widthPerDigit * s.dpr));
        for (QChar c : QStringLiteral("0123456789-")) {
            const QImage image = paint(s.face, s.degitSize, s.dpr, 0, QString(c));
            int outside = 0, inside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const bool background = is(image, x, y, kBack);
                    (x < lastStart ? outside : inside) += !background;
                }
            EXPECT_EQ(outside, 0) << c.toLatin1() << " face " << int(s.face);
            EXPECT_GT(inside, 0) << c.toLatin1() << " face " << int(s.face);
        }
    }
}

TEST(SegmentFace, BlanksAndUnknownCharactersDrawNothing) {
    const QImage blank = paint(DigitFace::B, 2, 1, 0, QString());
    for (const char* text : {" ", "x", "Ａ", "  ."})
        EXPECT_EQ(paint(DigitFace::B, 2, 1, 0, QString::fromUtf8(text)), blank) << text;
}

TEST(SegmentFace, TheThreeFacesDiffer) {
    const QImage a = paint(DigitFace::A, 2, 1, 3, QStringLiteral("123"));
    const QImage b = paint(DigitFace::B, 2, 1, 3, QStringLiteral("123"));
    const QImage c = paint(DigitFace::C, 2, 1, 3, QStringLiteral("123"));
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
}

// The upright face lands its bars on whole pixels at ratio 1: the lit "1" in the fare cells' size
// has columns that are lit from top to bottom of a bar, with no half-tone columns beside them.
TEST(SegmentFace, UprightBarsAreCrispAtRatioOne) {
    const QImage image = paint(DigitFace::B, 2, 1, 0, QStringLiteral("1"));
    const int y = 9;  // through the upper right bar
    int lit = 0, partial = 0;
    for (int x = 38; x < 57; ++x) {
        if (is(image, x, y, kLit))
            ++lit;
        else if (!is(image, x, y, kBack))
            ++partial;
    }
    EXPECT_GE(lit, 3);
    EXPECT_EQ(partial, 0);
}

}  // namespace
