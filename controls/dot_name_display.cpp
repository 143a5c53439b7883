#include "controls/dot_name_display.h"

#include <QElapsedTimer>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "controls/dot_line_viewport.h"
#include "controls/property_table.h"
#include "controls/shown_text_accessible.h"
#include "platform/colour.h"
#include "platform/cp932.h"
#include "platform/waits.h"
#include "reslib/resource_library.h"

namespace {

constexpr int kStripHeight = 56;
constexpr int kMaxFrameGapMs = 1000;
// How long one turn of PrepareNames prints before it lets events run.
constexpr qint64 kPrepareSliceNs = 3'000'000;

// What piece i (from 1) of a name's code page 932 bytes prints: its text and bytes. A piece that
// splits a double-byte character shows only its readable part. None when the name is shorter.
std::optional<std::pair<QString, QByteArray>> pieceOf(const QByteArray& bytes, int i) {
    QByteArray piece = resourceLibrary().MidB_ASCII(bytes, 2 * i - 1, 2);
    if (piece.isEmpty()) return std::nullopt;
    QString text = cp932::decode(piece);
    if (text.contains(QChar::ReplacementCharacter)) {
        text.remove(QChar::ReplacementCharacter);
        piece = cp932::encode(text);
    }
    return std::pair{text, piece};
}

}  // namespace

const auto& DotNameDisplay::persistedProperties() {
    static const PropertyTable table{
        persisted("BackColor", &DotNameDisplay::backColor_, 0x808080),
        persisted("ForeColor", &DotNameDisplay::foreColor_, 0x00BEFF),
        persisted("Speed", &DotNameDisplay::speed_, 5),
        persisted("ScrollStartWait", &DotNameDisplay::scrollStartWait_, 1500),
        persisted("Mode", &DotNameDisplay::mode_, 0),
        persisted("Appearance", &DotNameDisplay::appearance_, 1),
        persisted("FontMode", &DotNameDisplay::fontMode_, 0),
        persisted("FontBold", &DotNameDisplay::fontBold_, false),
    };
    return table;
}

DotNameDisplay::DotNameDisplay(ScrollRules rules, QWidget* parent)
    : QWidget(parent), motion_(rules) {
    installShownTextAccessible();
    persistedProperties().setDefaults(*this);
    viewport_ = new DotLineViewport(this);
    clearStrip(kDotLineWidth);
    scrollTimer_.setSingleShot(true);
    scrollTimer_.setTimerType(Qt::PreciseTimer);
    connect(&scrollTimer_, &QTimer::timeout, this, &DotNameDisplay::onScrollTimer);
    prepareTimer_.setSingleShot(true);
    connect(&prepareTimer_, &QTimer::timeout, this, &DotNameDisplay::prepareSome);
}

DotNameDisplay::~DotNameDisplay() {
    // The line's frames stop while this display is whole: nothing may take them back later.
    viewport_->stopFramesOnThread();
}

void DotNameDisplay::ReadProperties(const PropertyBag& bag) {
    persistedProperties().read(*this, bag);
    clearStrip(strip_.width());
    setShownText(QString());
}

void DotNameDisplay::WriteProperties(PropertyBag& bag) const {
    persistedProperties().write(*this, bag);
}

void DotNameDisplay::SetChimei(const QString& strText) {
    // Letting events run may step in a newer name (a handler calling SetChimei again); that name
    // is the one to show, so this call then leaves the display to it.
    const std::uint64_t call = ++generation_;
    text_ = strText;
    waits().doEvents();
    if (generation_ != call) return;
    if (strText.isEmpty()) {
        clearStrip(strip_.width());
        setShownText(QString());
        return;  // a running scroll keeps moving the empty strip
    }

    const QByteArray bytes = cp932::encode(strText);
    const int n = resourceLibrary().LenB_ASCII(bytes);
    const StopNameLayout layout = layoutStopName(n, prefixShown());
    stopScrolling();
    stripX_ = layout.startsRight ? kDotLineWidth : 0;
    // Cleared once, at the width the name needs.
    clearStrip(layout.stripWidth);
    const QString prefix = prefixShown() ? drawPrefix() : QString();
    for (int i = 1; i <= layout.pieceCount; ++i) {
        if (const auto piece = pieceOf(bytes, i))
            drawPiece(layout.start + layout.step * (i - 1), 0, piece->first, piece->second);
    }
    viewport_->update();
    setShownText(prefix + strText);

    waits().doEvents();
    if (generation_ != call) return;
    stopScroll_ = true;
    if (layout.scrolls) {
        stopScroll_ = false;
        startScroll(layout.stripWidth);
    }
}

void DotNameDisplay::DrawDot54(std::int32_t X, std::int32_t Y, const QString& strText) {
    if (strText.isEmpty()) return;
    drawPiece(X, Y, strText, cp932::encode(strText));
    viewport_->update();
}

void DotNameDisplay::drawPiece(int x, int y, const QString& text, const QByteArray& bytes) {
    if (text.isEmpty()) return;
    drawMask(x, y, glyphCache().mask(pieceKey(text, bytes)), foreColor_);
}

DotGlyphKey DotNameDisplay::pieceKey(const QString& text, const QByteArray& bytes) const {
    const QString piece = horizontalForm(text);
    // The face follows the code of the character printed; only a substituted form needs its own.
    const int code = piece == text ? firstCharCode(bytes) : firstCharCode(cp932::encode(piece));
    return {piece, faceForName(fontMode_, code), fontBold_, kDotFontPixels, 0};
}

void DotNameDisplay::PrepareNames(const QStringList& names) {
    preparing_ = names;
    for (const DotGlyphKey& key : prefixKeys()) glyphCache().mask(key);
    prepareTimer_.start(0);
}

void DotNameDisplay::prepareSome() {
    QElapsedTimer slice;
    slice.start();
    while (!preparing_.isEmpty() && slice.nsecsElapsed() < kPrepareSliceNs) {
        const QByteArray bytes = cp932::encode(preparing_.takeFirst());
        const int pieces =
            layoutStopName(resourceLibrary().LenB_ASCII(bytes), prefixShown()).pieceCount;
        for (int i = 1; i <= pieces; ++i) {
            if (const auto piece = pieceOf(bytes, i); piece && !piece->first.isEmpty())
                glyphCache().mask(pieceKey(piece->first, piece->second));
        }
    }
    if (!preparing_.isEmpty()) prepareTimer_.start(0);
}

void DotNameDisplay::drawMask(int x, int y, const GlyphMask& mask, std::int32_t bgr) {
    const QRgb colour = rgbFromBgr(bgr);
    const int w = strip_.width(), h = strip_.height();
    uchar* bits = strip_.bits();
    const qsizetype stride = strip_.bytesPerLine();
    for (int j = 0; j < GlyphMask::kSize; ++j) {
        if (!mask.rows[j]) continue;
        for (int py = y + 3 * j; py <= y + 3 * j + 1; ++py) {
            if (py < 0 || py >= h) continue;
            auto* line = reinterpret_cast<QRgb*>(bits + py * stride);
            for (int i = 0; i < GlyphMask::kSize; ++i) {
                if (!mask.dot(i, j)) continue;
                for (int px = x + 3 * i; px <= x + 3 * i + 1; ++px)
                    if (px >= 0 && px < w) line[px] = colour;
            }
        }
    }
}

void DotNameDisplay::Refresh() { viewport_->update(); }

void DotNameDisplay::clearStrip(int width) {
    if (strip_.width() != width || strip_.isNull())
        strip_ = QImage(std::max(width, 1), kStripHeight, QImage::Format_RGB32);
    strip_.fill(rgbFromBgr(backColor_));
    viewport_->update();
}

void DotNameDisplay::setShownText(const QString& text) {
    if (text == shown_) return;
    shown_ = text;
    announceShownText(this);
}

void DotNameDisplay::moveStrip(int x) {
    if (x == stripX_) return;
    const int dx = x - stripX_;
    stripX_ = x;
    // The pixels already on screen move with the strip; only the columns it uncovers are painted.
    viewport_->scrollBy(dx);
}

void DotNameDisplay::setBackColor(std::int32_t bgr) {
    backColor_ = bgr;
    clearStrip(strip_.width());
    setShownText(QString());
    emit propertyChanged(QStringLiteral("BackColor"));
}

void DotNameDisplay::setForeColor(std::int32_t bgr) {
    foreColor_ = bgr;
    emit propertyChanged(QStringLiteral("ForeColor"));
}

void DotNameDisplay::setSpeed(std::int16_t v) {
    takeFramesBack();
    speed_ = v;
    // A faster speed shows at the next frame, not after a long gap chosen for the slower one.
    if (scrolling_ && !motion_.paused()) scrollTimer_.start(frameMs());
    emit propertyChanged(QStringLiteral("Speed"));
}

void DotNameDisplay::setScrollStartWait(std::int32_t v) {
    takeFramesBack();
    scrollStartWait_ = v;
    emit propertyChanged(QStringLiteral("ScrollStartWait"));
}

void DotNameDisplay::setMode(std::int16_t v) {
    mode_ = v;
    emit propertyChanged(QStringLiteral("Mode"));
}

void DotNameDisplay::setAppearance(std::int16_t v) {
    // The viewport has no border, so its look does not show; applying it repaints the strip's
    // background over what was drawn.
    appearance_ = v;
    clearStrip(strip_.width());
    setShownText(QString());
    emit propertyChanged(QStringLiteral("Appearance"));
}

void DotNameDisplay::setFontMode(std::int16_t v) {
    fontMode_ = v;
    emit propertyChanged(QStringLiteral("FontMode"));
}

void DotNameDisplay::setFontBold(bool v) {
    fontBold_ = v;
    emit propertyChanged(QStringLiteral("FontBold"));
}

void DotNameDisplay::startScroll(int stripWidth) {
    viewport_->update();
    if (speed_ == 0) setSpeed(1);
    motion_.start(kDotLineWidth, stripWidth);
    moveStrip(motion_.stripX());
    scrolling_ = true;
    lastFrame_ = std::chrono::steady_clock::now();
    scheduleFrame();
}

void DotNameDisplay::stopScrolling() {
    takeFramesBack();
    scrollTimer_.stop();
    scrolling_ = false;
}

void DotNameDisplay::advanceScroll(double elapsedMs) {
    takeFramesBack();
    if (!scrolling_) return;
    if (stopScroll_) {
        stopScrolling();
        moveStrip(0);
        return;
    }
    motion_.advance(elapsedMs, speed_, scrollStartWait_);
    moveStrip(motion_.stripX());
    scheduleFrame(handOverAfterFrame_);
}

void DotNameDisplay::scheduleFrame(bool mayHandOver) {
    if (mayHandOver && speed_ > 0 && !stopScroll_ &&
        viewport_->runFramesOnThread({motion_, speed_, scrollStartWait_,
                                      static_cast<double>(frameMs()),
                                      static_cast<double>(kMaxFrameGapMs), lastFrame_})) {
        scrollTimer_.stop();
        return;
    }
    // During the pause after a pass the timer waits out the pause; while moving it fires at the
    // frame rate, or later when the strip will not reach its next pixel before then.
    const double wait = motion_.msToNextFrame(speed_, frameMs(), kMaxFrameGapMs);
    scrollTimer_.start(std::max(static_cast<int>(std::ceil(wait)), 1));
}

int DotNameDisplay::frameMs() const {
    // One frame of the screen the line is on, so a fast scroll moves at every refresh.
    const QScreen* shownOn = screen();
    const double hz = shownOn ? shownOn->refreshRate() : 0;
    return hz > 0 ? std::clamp(static_cast<int>(1000 / hz), 4, 33) : 16;
}

void DotNameDisplay::onScrollTimer() {
    const auto now = std::chrono::steady_clock::now();
    const double elapsedMs = std::chrono::duration<double, std::milli>(now - lastFrame_).count();
    lastFrame_ = now;
    // A frame of the real clock: from here the line may run the frames on its own.
    handOverAfterFrame_ = true;
    advanceScroll(elapsedMs);
    handOverAfterFrame_ = false;
}

void DotNameDisplay::takeFramesBack() {
    const auto run = viewport_->stopFramesOnThread();
    if (!run) return;
    motion_ = run->motion;
    lastFrame_ = run->lastFrame;
    stripX_ = motion_.stripX();
    if (scrolling_) scheduleFrame();
}

void DotNameDisplay::setStopScroll(bool v) {
    // A stop is seen at the next frame, which the timer then runs.
    if (v) takeFramesBack();
    stopScroll_ = v;
}

int DotNameDisplay::stripX() const {
    return viewport_->framesOnThread() ? viewport_->stripXOnThread() : stripX_;
}
