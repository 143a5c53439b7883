/*
 * Prints a text into a small scratch image, reads the black pixels back as rows of bits, and keeps
 * each result by key so that the same key is printed once.
 */
#include "controls/glyph_mask.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

bool GlyphMask::empty() const {
    return std::all_of(rows.begin(), rows.end(), [](std::uint32_t r) { return r == 0; });
}

size_t qHash(const DotGlyphKey& key, size_t seed) {
    return qHashMulti(seed, key.text, static_cast<int>(key.face), key.bold, key.pixelSize, key.y);
}

GlyphMask rasterGlyph(const DotGlyphKey& key) {
    constexpr int n = GlyphMask::kSize;
    GlyphMask mask;
    if (key.text.isEmpty()) return mask;

    QImage scratch(n, n, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        // The painter lives only in this block, so it has finished with the scratch before the
        // pixels are read.
        QPainter p(&scratch);
        const QFont font = dotFont(key.face, key.pixelSize);
        p.setFont(font);
        p.setPen(Qt::black);
        // drawText takes the baseline, so the ascent is added to make key.y the top of the line.
        p.drawText(0, key.y + QFontMetrics(font).ascent(), key.text);
    }
    // Eighteen ones, 0x3FFFF: cuts off the bit that bold pushes past column 17. Bold turns row
    // bits 101 into 1111.
    const std::uint32_t fullRow = (1u << n) - 1;
    for (int j = 0; j < n; ++j) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(j));
        std::uint32_t bits = 0;
        for (int i = 0; i < n; ++i)
            if ((line[i] & 0xFFFFFFu) == 0) bits |= 1u << i;
        // Synthetic bold fills dense kanji solid; widening each stroke by one dot keeps them
        // legible.
        mask.rows[j] = key.bold ? (bits | (bits << 1)) & fullRow : bits;
    }
    return mask;
}

// Use the returned reference before asking for another key: an insertion can rehash the table and
// move the masks.
const GlyphMask& GlyphCache::mask(const DotGlyphKey& key) {
    auto it = masks_.find(key);
    if (it == masks_.end()) {
        it = masks_.insert(key, rasterGlyph(key));
        ++rasterCount_;
    }
    return it.value();
}

GlyphCache& glyphCache() {
    static GlyphCache cache;
    return cache;
}
