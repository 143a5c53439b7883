#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>

class QWindow;

// An image held by the window system beside a window, copied onto the window by the window
// system itself: a frame costs one small request, not the window's pixels. This is for content
// that only moves (a scrolling line): the caller keeps the window's backing store in step, so
// whatever the toolkit repaints or shows again after an expose is the same picture.
//
// Only X11 has it, and only for windows of 32-bit true-colour pixels in the byte order of this
// machine; forWindow() gives nothing elsewhere and the caller paints the usual way.
class WindowPixmap {
public:
    static std::unique_ptr<WindowPixmap> forWindow(QWindow* window);
    ~WindowPixmap();
    WindowPixmap(const WindowPixmap&) = delete;
    WindowPixmap& operator=(const WindowPixmap&) = delete;

    // The native window the pixmap was made for: a window made again needs a new one.
    std::uintptr_t windowId() const { return window_; }
    // The widest and tallest image the window system can hold and address.
    static constexpr int kMaxSide = 32767;
    // Replaces the held image by image (32-bit pixels; the alpha byte is ignored). False, and
    // nothing held, when the window system cannot make an image of that size.
    bool upload(const QImage& image);
    QSize size() const { return size_; }
    // Copies source of the held image to target in the window and sends it at once.
    void copyToWindow(const QRect& source, QPoint target);

private:
    WindowPixmap(void* connection, std::uintptr_t window, unsigned depth);

    void* connection_;  // the application's xcb connection
    std::uintptr_t window_;
    unsigned depth_;
    std::uint32_t pixmap_ = 0, gc_ = 0;
    QSize size_;
};
