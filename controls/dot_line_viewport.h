#pragma once

#include <QWidget>

class DotNameDisplay;
class QPainter;

// Height of the viewport of the dot line; the strip sits one pixel above its top.
inline constexpr int kDotViewportHeight = 58;
inline constexpr int kDotStripY = -1;

// The visible window of the dot line (Picture2): its background, and the display's strip where
// it stands.
class DotLineViewport : public QWidget {
public:
    explicit DotLineViewport(DotNameDisplay* display);

    // Moves what the line shows by dx pixels and paints only the columns that come into view.
    // Where the window's backing store can move its own pixels, the frame is that move, the
    // uncovered columns and one flush of the line, without a round through the widget repaint
    // (no paint event, no posted update); otherwise the widget scrolls and repaints as usual.
    void scrollBy(int dx);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLine(QPainter& p, const QRect& area) const;
    // Copies the area of the line into a window image of 32-bit pixels at one pixel per pixel,
    // as paintLine would draw it; false for any other image.
    bool copyLine(QPaintDevice* device, QPoint origin, const QRect& area) const;
    // The frame straight on the window's backing store; false where that cannot be done.
    bool blit(int dx);

    DotNameDisplay* display_;
};
