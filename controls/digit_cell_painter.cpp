#include "controls/digit_cell_painter.h"

#include <QHash>
#include <QPainter>
#include <array>
#include <cmath>
#include <cstring>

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

namespace {

// The background with its unlit "8"s, which every text of a cell is drawn over.
struct UnlitLayerKey {
    DigitCellLook look;  // the lit colour set to 0: it does not show here
    QSize pixels;
    int dprPercent;
    bool operator==(const UnlitLayerKey&) const = default;
};

size_t qHash(const UnlitLayerKey& k, size_t seed = 0) {
    const DigitCellLook& l = k.look;
    return qHashMulti(seed, l.keta, l.degitSize, int(l.face), l.profile.textExtra,
                      l.profile.boldDigits, l.baseForeColor, l.backColor, k.pixels.width(),
                      k.pixels.height(), k.dprPercent);
}

const QImage& unlitLayer(QSize pixels, QImage::Format format, qreal dpr,
                         const DigitCellLook& look) {
    static QHash<UnlitLayerKey, QImage> cache;
    UnlitLayerKey key{look, pixels, int(std::lround(dpr * 100))};
    key.look.degitForeColor = 0;
    auto it = cache.constFind(key);
    if (it != cache.constEnd() && it->format() == format) return *it;
    if (cache.size() >= 64) cache.clear();
    QImage layer(pixels, format);
    layer.fill(colourFromBgr(look.backColor));
    const DigitSizeClass size = digitSizeClass(look.degitSize);
    const int advance = size.widthPerDigit + look.profile.textExtra;
    const QImage& unlit = digitGlyph(look.face, look.degitSize, look.profile.boldDigits, dpr,
                                     look.baseForeColor, QChar(u'8'));
    QPainter p(&layer);
    for (int i = 0; i < look.keta; ++i)
        p.drawImage(devicePixel(i * advance, dpr), devicePixel(-1, dpr), unlit);
    p.end();
    return *cache.insert(key, layer);
}

// Each channel of the pixel times a / 255, rounded as the raster painter rounds it.
std::uint32_t byteMul(std::uint32_t pixel, std::uint32_t a) {
    std::uint64_t t =
        ((std::uint64_t(pixel) | (std::uint64_t(pixel) << 24)) & 0x00ff00ff00ff00ffull) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffull) + 0x0080008000800080ull) >> 8;
    t &= 0x00ff00ff00ff00ffull;
    return std::uint32_t(t) | std::uint32_t(t >> 24);
}

// Draws a premultiplied glyph over an opaque surface at a whole device pixel, as QPainter's
// source-over does, without setting up a painter for a few hundred pixels.
void blendGlyph(QImage& surface, int x0, int y0, const QImage& glyph) {
    const QRect area = QRect(x0, y0, glyph.width(), glyph.height()).intersected(surface.rect());
    if (area.isEmpty()) return;
    // bits() detaches once; scanLine() would check for a shared copy on every row.
    uchar* outBits = surface.bits();
    const qsizetype outStride = surface.bytesPerLine();
    const uchar* inBits = glyph.constBits();
    const qsizetype inStride = glyph.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(outBits + y * outStride);
        const auto* in = reinterpret_cast<const QRgb*>(inBits + (y - y0) * inStride);
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb src = in[x - x0];
            if (src >= 0xff000000u)
                out[x] = src;
            else if (src != 0)
                out[x] = src + byteMul(out[x], qAlpha(~src));
        }
    }
}

}  // namespace

void paintDigitCell(QImage& surface, qreal dpr, int logicalWidth, const DigitCellLook& look,
                    const std::optional<QString>& text) {
    if (!text) {
        surface.fill(colourFromBgr(look.backColor));
        return;
    }
    const DigitSizeClass size = digitSizeClass(look.degitSize);
    const int advance = size.widthPerDigit + look.profile.textExtra;
    const bool bold = look.profile.boldDigits;
    const int top = devicePixel(-1, dpr);
    // The cached layer, copied into the cell's own buffer when it has one of that shape, so that a
    // redraw neither frees nor allocates an image.
    const QImage layer = unlitLayer(surface.size(), surface.format(), dpr, look);
    if (surface.isDetached() && surface.size() == layer.size() &&
        surface.format() == layer.format() && surface.bytesPerLine() == layer.bytesPerLine())
        std::memcpy(surface.bits(), layer.constBits(),
                    static_cast<std::size_t>(layer.sizeInBytes()));
    else
        surface = layer;
    const bool opaqueSurface = surface.format() == QImage::Format_RGB32;
    QPainter p;  // only for surfaces or glyphs of other formats
    const int start = logicalWidth - int(text->size()) * advance;
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QImage& lit =
            digitGlyph(look.face, look.degitSize, bold, dpr, look.degitForeColor, text->at(i));
        if (lit.isNull()) continue;
        const int x = devicePixel(start + double(i) * advance, dpr);
        if (opaqueSurface && lit.format() == QImage::Format_ARGB32_Premultiplied)
            blendGlyph(surface, x, top, lit);
        else {
            if (!p.isActive()) p.begin(&surface);
            p.drawImage(x, top, lit);
        }
    }
}
