#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "controls/scroll_frame_thread.h"
#include "platform/window_pixmap.h"

class DotNameDisplay;
class QBackingStore;
class QPainter;

// Height of the viewport of the dot line; the strip sits one pixel above its top.
inline constexpr int kDotViewportHeight = 58;
inline constexpr int kDotStripY = -1;

// The visible window of the dot line (Picture2): its background, and the display's strip where
// it stands.
class DotLineViewport : public QWidget {
public:
    explicit DotLineViewport(DotNameDisplay* display);
    ~DotLineViewport() override;

    // Moves what the line shows by dx pixels and paints only the columns that come into view.
    // On X11 the window system holds the strip and a frame is one copy of the line from it.
    // Elsewhere, where the window's backing store can move its
    // own pixels, the frame is that move, the uncovered columns and one flush of the line. Both
    // go without a round through the widget repaint (no paint event, no posted update); where
    // neither can be done the widget scrolls and repaints as usual.
    void scrollBy(int dx);

    // Hands a running scroll to a thread of its own, which copies each frame from the strip the
    // window system holds (see ScrollFrameThread): only where the frame just shown was such a
    // copy and nothing has changed since. False, and nothing started, otherwise. Anything that
    // repaints the window, exposes or hides it, or changes the strip, takes the frames back.
    bool runFramesOnThread(const ScrollFrameThread::Run& run);
    // Stops the thread's frames and gives the scroll back as it stands (what the line shows);
    // nothing when no thread runs them.
    std::optional<ScrollFrameThread::Run> stopFramesOnThread();
    bool framesOnThread() const { return frames_.running(); }
    // Where the thread's frames have put the strip.
    int stripXOnThread() const { return frames_.stripX(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintLine(QPainter& p, const QRect& area) const;
    // Copies the area of the line into a window image of 32-bit pixels at one pixel per pixel,
    // as paintLine would draw it; false for any other image.
    bool copyLine(QPaintDevice* device, QPoint origin, const QRect& area) const;
    // The frame straight on the window's backing store; false where that cannot be done.
    bool blit(int dx);
    // The frame copied from the strip held by the window system; false where there is none.
    // shown is the part of the line on screen, origin the line's place in the window. The
    // backing store is left as it was: refreshStore() brings it up to date when it is shown
    // again (an expose) or used for a scroll.
    bool blitFromPixmap(QWindow* shownIn, const QRect& shown, QPoint origin);
    void refreshStore();
    // Gives the display its frames back from the thread, if it runs them.
    void takeFramesBack();

    // The strip on the line's background with a line's width of background either side, so
    // that every place of a pass is one rectangle of it.
    QImage paddedStrip() const;

    DotNameDisplay* display_;
    std::unique_ptr<WindowPixmap> pixmap_;
    qint64 pixmapStripKey_ = 0;     // the strip image the pixmap holds
    qint64 refusedStripKey_ = 0;    // a strip the window system could not hold
    WId noPixmapFor_ = 0;           // a window that cannot have one: not asked again
    QPointer<QWindow> watched_;     // the window whose exposes refresh the backing store
    QPointer<QWidget> watchedTop_;  // the top-level widget whose repaints take frames back
    bool storeStale_ = false;       // the backing store lags behind what the window shows
    // Declared last: the thread stops before the pixmap it copies from goes.
    ScrollFrameThread frames_;
};
