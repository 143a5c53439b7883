#include "controls/dot_line_viewport.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "controls/dot_name_display.h"
#include "platform/colour.h"

namespace {

// The column of the padded strip (see paddedStrip: the strip between a line's width of
// background either side) that shows at the left of shown, part of a line lineWidth wide, when
// the strip's left edge is at stripX. A strip that has left the line either way shows background
// only, as the padding's own columns do.
int paddedColumn(int stripX, int lineWidth, int stripWidth, const QRect& shown) {
    return std::clamp(lineWidth - stripX + shown.x(), 0,
                      stripWidth + 2 * lineWidth - shown.width());
}

}  // namespace

DotLineViewport::DotLineViewport(DotNameDisplay* display) : QWidget(display), display_(display) {
    setObjectName(QStringLiteral("Picture2"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, kDotLineWidth, kDotViewportHeight);
}

DotLineViewport::~DotLineViewport() {
    // Nothing may copy onto the window once the line is gone.
    frames_.stop();
}

void DotLineViewport::scrollBy(int dx) {
    if (blit(dx)) return;
    // The widget scroll moves the backing store's pixels, so they must be the line's first.
    refreshStore();
    scroll(dx, 0);
}

void DotLineViewport::paintEvent(QPaintEvent* event) {
    takeFramesBack();
    QPainter p(this);
    paintLine(p, event->rect());
}

void DotLineViewport::paintLine(QPainter& p, const QRect& area) const {
    p.setClipRect(area);
    p.fillRect(area, QColor::fromRgb(rgbFromBgr(display_->backColor_)));
    p.drawImage(display_->stripX_, kDotStripY, display_->strip_);
}

bool DotLineViewport::copyLine(QPaintDevice* device, QPoint origin, const QRect& area) const {
    if (!device || device->devType() != QInternal::Image) return false;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format f = image->format();
    if (image->devicePixelRatio() != 1 ||
        (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied &&
         f != QImage::Format_ARGB32))
        return false;
    const QRect target = area.translated(origin);
    if (!image->rect().contains(target)) return false;
    const QImage& strip = display_->strip_;
    const QRgb back = 0xFF000000u | rgbFromBgr(display_->backColor_);
    // bits() detaches once; scanLine() would check for a shared copy on every row.
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(bits + (y + origin.y()) * stride) + origin.x();
        const int sy = y - kDotStripY;
        const QRgb* in = sy >= 0 && sy < strip.height()
                             ? reinterpret_cast<const QRgb*>(strip.constScanLine(sy))
                             : nullptr;
        for (int x = area.left(); x <= area.right(); ++x) {
            const int sx = x - display_->stripX_;
            out[x] = in && sx >= 0 && sx < strip.width() ? (in[sx] | 0xFF000000u) : back;
        }
    }
    return true;
}

bool DotLineViewport::blit(int dx) {
    if (std::abs(dx) >= width() || !isVisible() || !updatesEnabled()) return false;
    QWidget* top = window();
    QBackingStore* store = backingStore();
    QWindow* shownIn = top->windowHandle();
    if (!store || !shownIn || !shownIn->isExposed()) return false;
    // The part of the line on screen must be one rectangle: anything placed in front of the
    // line needs the widget repaint.
    const QRegion onScreen = visibleRegion();
    if (onScreen.rectCount() != 1) return false;
    const QRect shown = onScreen.boundingRect();
    const QPoint origin = mapTo(top, QPoint(0, 0));
    if (blitFromPixmap(shownIn, shown, origin)) return true;
    refreshStore();
    if (!store->scroll(shown.translated(origin), dx, 0)) return false;
    const QRect uncovered = dx < 0 ? QRect(shown.right() + 1 + dx, shown.top(), -dx, shown.height())
                                   : QRect(shown.left(), shown.top(), dx, shown.height());
    store->beginPaint(uncovered.translated(origin));
    if (!copyLine(store->paintDevice(), origin, uncovered)) {
        QPainter p(store->paintDevice());
        p.translate(origin);
        paintLine(p, uncovered);
    }
    store->endPaint();
    store->flush(shown.translated(origin), shownIn);
    return true;
}

bool DotLineViewport::blitFromPixmap(QWindow* shownIn, const QRect& shown, QPoint origin) {
    // One pixel per pixel, on the top-level window's own native window.
    if (shownIn->devicePixelRatio() != 1 || nativeParentWidget() != window()) return false;
    const WId id = shownIn->winId();
    if (id == noPixmapFor_) return false;
    if (!pixmap_ || pixmap_->windowId() != id) {
        pixmap_ = WindowPixmap::forWindow(shownIn);
        pixmapStripKey_ = 0;
        if (!pixmap_) {
            noPixmapFor_ = id;
            return false;
        }
    }
    const QImage& strip = display_->strip_;
    if (pixmapStripKey_ != strip.cacheKey()) {
        // A name too long for the window system's images scrolls in the backing store.
        if (refusedStripKey_ == strip.cacheKey() ||
            strip.width() + 2 * width() > WindowPixmap::kMaxSide) {
            pixmapStripKey_ = 0;
            return false;
        }
        if (!pixmap_->upload(paddedStrip())) {
            refusedStripKey_ = strip.cacheKey();
            pixmapStripKey_ = 0;
            return false;
        }
        pixmapStripKey_ = strip.cacheKey();
    }
    // An expose shows the backing store's pixels, which from now on lag behind the window's:
    // they are brought up to date first.
    if (watched_ != shownIn) {
        if (watched_) watched_->removeEventFilter(this);
        shownIn->installEventFilter(this);
        watched_ = shownIn;
    }
    storeStale_ = true;
    const int sourceX = paddedColumn(display_->stripX_, width(), strip.width(), shown);
    pixmap_->copyToWindow(QRect(sourceX, shown.top(), shown.width(), shown.height()),
                          shown.topLeft() + origin);
    return true;
}

bool DotLineViewport::runFramesOnThread(const ScrollFrameThread::Run& run) {
    // The frame just shown was a copy from the pixmap (the backing store lags behind it), and the
    // line, its window and the strip are still as they were for that copy.
    if (!pixmap_ || !storeStale_ || !isVisible() || !updatesEnabled()) return false;
    QWidget* top = window();
    QWindow* shownIn = top->windowHandle();
    if (!shownIn || shownIn != watched_ || !shownIn->isExposed() ||
        shownIn->devicePixelRatio() != 1 || nativeParentWidget() != top ||
        pixmap_->windowId() != shownIn->winId() || pixmapStripKey_ != display_->strip_.cacheKey())
        return false;
    const QRegion onScreen = visibleRegion();
    if (onScreen.rectCount() != 1) return false;
    if (watchedTop_ != top) {
        if (watchedTop_) watchedTop_->removeEventFilter(this);
        top->installEventFilter(this);
        watchedTop_ = top;
    }
    const QRect shown = onScreen.boundingRect();
    const QPoint target = shown.topLeft() + mapTo(top, QPoint(0, 0));
    const int lineWidth = width(), stripWidth = display_->strip_.width();
    WindowPixmap* pixmap = pixmap_.get();
    frames_.start(run, [=](int stripX) {
        pixmap->copyToWindow(QRect(paddedColumn(stripX, lineWidth, stripWidth, shown), shown.top(),
                                   shown.width(), shown.height()),
                             target);
    });
    return true;
}

std::optional<ScrollFrameThread::Run> DotLineViewport::stopFramesOnThread() {
    if (!frames_.running()) return std::nullopt;
    return frames_.stop();
}

void DotLineViewport::takeFramesBack() {
    if (frames_.running()) display_->takeFramesBack();
}

void DotLineViewport::refreshStore() {
    if (!storeStale_) return;
    storeStale_ = false;
    QBackingStore* store = backingStore();
    QWidget* top = window();
    if (!store || !store->paintDevice()) return;
    // Only where the line is in view: whatever stands in front has painted its own pixels.
    const QRegion area = visibleRegion();
    const QPoint origin = mapTo(top, QPoint(0, 0));
    store->beginPaint(area.translated(origin));
    for (const QRect& r : area) {
        if (copyLine(store->paintDevice(), origin, r)) continue;
        QPainter p(store->paintDevice());
        p.translate(origin);
        paintLine(p, r);
    }
    store->endPaint();
}

bool DotLineViewport::eventFilter(QObject* watched, QEvent* event) {
    // The frames come back from the thread before the window repaints, is exposed or hidden, or
    // loses its native window: the toolkit's pixels and the line's must agree from then on.
    const QEvent::Type type = event->type();
    if (frames_.running() && watched &&
        (type == QEvent::UpdateRequest || type == QEvent::Expose || type == QEvent::Hide ||
         type == QEvent::PlatformSurface) &&
        (watched == watched_ || watched == watchedTop_))
        takeFramesBack();
    if (watched == watched_) {
        if (event->type() == QEvent::Expose) refreshStore();
        // The strip held beside a native window goes with it (a window made again gets its own
        // at its first frame), not at the next frame or when the line goes.
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            pixmap_.reset();
            pixmapStripKey_ = 0;
            noPixmapFor_ = 0;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QImage DotLineViewport::paddedStrip() const {
    const QImage& strip = display_->strip_;
    QImage padded(strip.width() + 2 * width(), height(), QImage::Format_RGB32);
    QPainter p(&padded);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(padded.rect(), QColor::fromRgb(rgbFromBgr(display_->backColor_)));
    p.drawImage(width(), kDotStripY, strip);
    return padded;
}
