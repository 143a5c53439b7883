#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>

#include "controls/dot_face.h"

// The 18 x 18 dots of one character cell: bit i of row j is the dot in column i.
struct GlyphMask {
    static constexpr int kSize = 18;
    std::array<std::uint32_t, kSize> rows{};

    bool dot(int i, int j) const { return (rows[j] >> i) & 1u; }
    bool empty() const;
    friend bool operator==(const GlyphMask&, const GlyphMask&) = default;
};

// How a piece is printed into the glyph scratch.
struct DotGlyphKey {
    QString text;
    DotFace face = DotFace::Gothic;
    bool bold = false;
    int pixelSize = kDotFontPixels;
    int y = 0;  // print position: the top of the text line in the scratch
    friend bool operator==(const DotGlyphKey&, const DotGlyphKey&) = default;
};
size_t qHash(const DotGlyphKey& key, size_t seed = 0);

// Prints the text in black on white into an 18 x 18 scratch without smoothing; a dot is a pixel
// that came out exactly black. Bold smears the regular glyph one pixel to the right.
GlyphMask rasterGlyph(const DotGlyphKey& key);

// Masks already printed, so that a name shown again or scrolling costs no printing.
class GlyphCache {
public:
    const GlyphMask& mask(const DotGlyphKey& key);
    // How many masks were printed (not found in the cache) so far.
    int rasterCount() const { return rasterCount_; }

private:
    QHash<DotGlyphKey, GlyphMask> masks_;
    int rasterCount_ = 0;
};

// The cache every dot display of the process shares (user-interface thread only).
GlyphCache& glyphCache();
