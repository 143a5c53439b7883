#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "controls/segment_face.h"

// How the digits are rendered on this platform: extra pixels after every character and bold
// segments. Current systems use no extra spacing and bold digits.
struct DigitRenderProfile {
    int textExtra = 0;
    bool boldDigits = true;
    bool operator==(const DigitRenderProfile&) const = default;
};
DigitRenderProfile currentRenderProfile();

// Everything that decides what a cell surface looks like, apart from its text.
struct DigitCellLook {
    int keta = 4;       // positions of unlit "8"s (1 to 15)
    int degitSize = 0;  // size class 0 to 3
    DigitFace face = DigitFace::A;
    DigitRenderProfile profile;
    std::int32_t baseForeColor = 0x969696;   // 0x00BBGGRR
    std::int32_t degitForeColor = 0x72D2F8;  // 0x00BBGGRR
    std::int32_t backColor = 0x808080;       // 0x00BBGGRR
    bool operator==(const DigitCellLook&) const = default;
};

// Paints a cell surface of the given logical width, held in device pixels at dpr: the background,
// then Keta unlit "8"s from the left, then the text right-aligned over them in the lit colour.
// Without a text only the background is painted (a cleared surface).
void paintDigitCell(QImage& surface, qreal dpr, int logicalWidth, const DigitCellLook& look,
                    const std::optional<QString>& text);

// The glyph of one character of a face in one colour, device pixels at dpr, transparent around
// the segments; a null image for characters the face does not draw. Cached.
const QImage& digitGlyph(DigitFace face, int degitSize, bool bold, qreal dpr, std::int32_t bgr,
                         QChar c);
