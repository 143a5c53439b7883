#include "controls/digit_cell_painter.h"

#include <QHash>
#include <QPainter>
#include <array>
#include <cmath>

#include "controls/digit_size_class.h"
#include "platform/colour.h"

namespace {

// "0" to "9" then "-": the characters that have segments.
constexpr int kGlyphCount = 11;

int glyphIndex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    return u == u'-' ? 10 : -1;
}

// One cached set of segment glyphs: face, size class, weight, device-pixel ratio and colour.
struct SegmentGlyphKey {
    DigitFace face;
    int degitSize;
    bool bold;
    int dprPercent;
    std::int32_t bgr;
    bool operator==(const SegmentGlyphKey&) const = default;
};

size_t qHash(const SegmentGlyphKey& k, size_t seed = 0) {
    return qHashMulti(seed, int(k.face), k.degitSize, k.bold, k.dprPercent, k.bgr);
}

using GlyphSet = std::array<QImage, kGlyphCount>;

GlyphSet renderGlyphs(const SegmentGlyphKey& key, qreal dpr) {
    const DigitSizeClass size = digitSizeClass(key.degitSize);
    const QSizeF box(size.widthPerDigit, size.cellHeight + 1);
    const QSize pixels(int(std::ceil(box.width() * dpr)), int(std::ceil(box.height() * dpr)));
    const QColor colour = colourFromBgr(key.bgr);
    GlyphSet set;
    for (int i = 0; i < kGlyphCount; ++i) {
        const QChar c = i < 10 ? QChar(u'0' + i) : QChar(u'-');
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(segmentOutline(key.face, segmentsOf(c), box, dpr, key.bold), colour);
        p.end();
        set[i] = std::move(image);
    }
    return set;
}

// Device pixel of a logical coordinate; both layers go through it, so they stay aligned.
int devicePixel(double logical, qreal dpr) { return int(std::lround(logical * dpr)); }

}  // namespace

DigitRenderProfile currentRenderProfile() { return {0, true}; }

const QImage& digitGlyph(DigitFace face, int degitSize, bool bold, qreal dpr, std::int32_t bgr,
                         QChar c) {
    static const QImage none;
    const int index = glyphIndex(c);
    if (index < 0) return none;
    // Colours and sizes change rarely; a handful of sets covers a whole panel.
    static QHash<SegmentGlyphKey, GlyphSet> cache;
    const SegmentGlyphKey key{face, normalisedDegitSize(degitSize), bold,
                              int(std::lround(dpr * 100)), bgr & 0xFFFFFF};
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        if (cache.size() >= 64) cache.clear();
        it = cache.insert(key, renderGlyphs(key, dpr));
    }
    return (*it)[index];
}

void paintDigitCell(QImage& surface, qreal dpr, int logicalWidth, const DigitCellLook& look,
                    const std::optional<QString>& text) {
    surface.fill(colourFromBgr(look.backColor));
    if (!text) return;
    const DigitSizeClass size = digitSizeClass(look.degitSize);
    const int advance = size.widthPerDigit + look.profile.textExtra;
    const bool bold = look.profile.boldDigits;
    const int top = devicePixel(-1, dpr);
    QPainter p(&surface);
    const QImage& unlit =
        digitGlyph(look.face, look.degitSize, bold, dpr, look.baseForeColor, QChar(u'8'));
    for (int i = 0; i < look.keta; ++i) p.drawImage(devicePixel(i * advance, dpr), top, unlit);
    const int start = logicalWidth - int(text->size()) * advance;
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QImage& lit =
            digitGlyph(look.face, look.degitSize, bold, dpr, look.degitForeColor, text->at(i));
        if (!lit.isNull()) p.drawImage(devicePixel(start + double(i) * advance, dpr), top, lit);
    }
}
