#pragma once

#include <QChar>
#include <QPainterPath>
#include <QSizeF>
#include <cstdint>

// The three seven-segment typefaces of the digit cells, drawn from code rather than a font file.
enum class DigitFace {
    A,  // Kv_DegitA: slanted, pointed segments
    B,  // Kv_DegitB: upright, segments bevelled into the corners (the fare cells)
    C,  // Kv_DegitC: upright, rounded segments
};

// The face a DegitStyle value selects: 1 is B, 2 is C, any other value A.
constexpr DigitFace digitFaceOf(int degitStyle) {
    return degitStyle == 1 ? DigitFace::B : degitStyle == 2 ? DigitFace::C : DigitFace::A;
}

// Segment bits, a (top) to g (middle) clockwise from the top as on a data sheet.
namespace segment {
inline constexpr std::uint8_t a = 1, b = 2, c = 4, d = 8, e = 16, f = 32, g = 64, all = 127;
}

// Lit segments of a character: "0" to "9" and "-"; every other character (the blank too) none.
std::uint8_t segmentsOf(QChar c);

// The outline of the given segments inside one glyph box, in device pixels. The box is the
// character's advance wide and one pixel taller than the cell (the glyph is drawn from y -1), all
// in logical pixels scaled by dpr; bar edges fall on whole device pixels so digits stay crisp.
QPainterPath segmentOutline(DigitFace face, std::uint8_t segments, QSizeF box, qreal dpr,
                            bool bold);
