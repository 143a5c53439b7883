/*
 * Keeps a picture in an X11 pixmap and has the server copy parts of it onto a window. forWindow()
 * returns an object only when the window's depth and visual take QImage's 32-bit pixels as they
 * are; upload() then creates or refills the pixmap, and copyToWindow() draws from it, doing
 * nothing while no pixmap is held. The pixmap and the graphics context live in the server across
 * calls until the destructor frees them. Without FAREUNIT_HAVE_XCB, forWindow() returns null and
 * nothing is drawn.
 */
#include "platform/window_pixmap.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#if defined(FAREUNIT_HAVE_XCB)
#include <xcb/xcb.h>

namespace {

// Null when no application object exists or when Qt runs on a platform other than X11.
xcb_connection_t* x11Connection() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether a visual stores red, green and blue in the bytes of a 32-bit pixel as QImage's
// RGB32 does. Only opaque windows: a window with alpha has its painted areas cleared first.
bool rgb32Visual(const xcb_setup_t* setup, xcb_visualid_t id, unsigned depth) {
    if (depth != 24) return false;
    bool wholeBytes = false;
    // Depth 24 counts only the colour bits; a server may pack such pixels into 24 bits, so the
    // pixel size is looked up in its pixmap formats.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) wholeBytes = f.data->bits_per_pixel == 32;
    const bool ownOrder = setup->image_byte_order == (QSysInfo::ByteOrder == QSysInfo::LittleEndian
                                                          ? XCB_IMAGE_ORDER_LSB_FIRST
                                                          : XCB_IMAGE_ORDER_MSB_FIRST);
    if (!wholeBytes || !ownOrder) return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            if (d.data->depth != depth) continue;
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == id)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           v.data->red_mask == 0xFF0000u && v.data->green_mask == 0xFF00u &&
                           v.data->blue_mask == 0xFFu;
        }
    return false;
}

}  // namespace

std::unique_ptr<WindowPixmap> WindowPixmap::forWindow(QWindow* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window || !window->handle()) return nullptr;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Asked once per window: its depth and visual decide whether QImage pixels fit it as they are.
    const auto geometryCookie = xcb_get_geometry(c, id);
    // Both requests go out before either reply is awaited, so the two questions cost one round
    // trip.
    const auto attributesCookie = xcb_get_window_attributes(c, id);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, geometryCookie, nullptr);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, attributesCookie, nullptr);
    const bool fits = geometry && attributes &&
                      rgb32Visual(xcb_get_setup(c), attributes->visual, geometry->depth);
    const unsigned depth = geometry ? geometry->depth : 0;
    // The replies are malloc'ed and belong to the caller; free() accepts the null of a failed one.
    std::free(geometry);
    std::free(attributes);
    if (!fits) return nullptr;
    return std::unique_ptr<WindowPixmap>(new WindowPixmap(c, id, depth));
}

WindowPixmap::WindowPixmap(void* c, std::uintptr_t window, unsigned depth)
    : connection_(c), window_(window), depth_(depth) {}

WindowPixmap::~WindowPixmap() {
    // The connection goes with the application; after that there is nothing left to free.
    xcb_connection_t* c = x11Connection();
    // The ids mean something only on the connection that made them.
    if (!c || c != connection_) return;
    if (gc_) xcb_free_gc(c, gc_);
    if (pixmap_) xcb_free_pixmap(c, pixmap_);
}

bool WindowPixmap::upload(const QImage& image) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    // While the size stays the same the pixmap is kept and only its pixels are sent again.
    // Otherwise it is freed and size_ cleared first, so a failure below leaves nothing held.
    if (image.size() != size_ || !pixmap_) {
        if (pixmap_) xcb_free_pixmap(c, pixmap_);
        pixmap_ = 0;
        size_ = QSize();
        if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide) return false;
        // Checked, once per image: a server short of memory refuses the pixmap.
        const xcb_pixmap_t id = xcb_generate_id(c);
        const auto cookie =
            xcb_create_pixmap_checked(c, depth_, id, window_, image.width(), image.height());
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            std::free(error);
            return false;
        }
        pixmap_ = id;
        size_ = image.size();
    }
    // Made once and kept when the pixmap is replaced: X lets a graphics context serve any drawable
    // of the same root and depth, so it also serves later pixmaps and the window.
    if (!gc_) {
        // No exposure events: the source is always a whole pixmap.
        const std::uint32_t values[] = {0};
        gc_ = xcb_generate_id(c);
        xcb_create_gc(c, gc_, pixmap_, XCB_GC_GRAPHICS_EXPOSURES, values);
    }
    // The ARGB formats share RGB32's layout, and a pixel of depth 24 has no use for the top byte.
    const QImage pixels = image.format() == QImage::Format_RGB32 ||
                                  image.format() == QImage::Format_ARGB32 ||
                                  image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_RGB32);
    const int stride = pixels.width() * 4;
    // The server takes requests up to a size; a tall image goes in bands of whole rows.
    const std::uint32_t maxBytes =
        xcb_get_maximum_request_length(c) * 4 - sizeof(xcb_put_image_request_t);
    // With a limit of 65535 four-byte units, 262140 bytes less the 24-byte header leave 262116; a
    // row of 1000 pixels takes 4000 bytes, so 65 rows go in one put. The lower bound of 1 keeps
    // the loop advancing.
    const int rowsPerPut = std::max(1, static_cast<int>(maxBytes / stride));
    QByteArray band;
    for (int y = 0; y < pixels.height(); y += rowsPerPut) {
        const int rows = std::min(rowsPerPut, pixels.height() - y);
        const uchar* data = pixels.constScanLine(y);
        // The server expects rows of exactly stride bytes, so rows with padding between them are
        // packed first. xcb has taken the data when the put returns, which lets band be reused.
        if (pixels.bytesPerLine() != stride) {
            band.resize(qsizetype(rows) * stride);
            for (int r = 0; r < rows; ++r)
                std::copy_n(pixels.constScanLine(y + r), stride, band.data() + r * stride);
            data = reinterpret_cast<const uchar*>(band.constData());
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap_, gc_, pixels.width(), rows, 0, y, 0,
                      depth_, rows * stride, data);
    }
    return true;
}

void WindowPixmap::copyToWindow(const QRect& source, QPoint target) {
    if (!pixmap_ || source.isEmpty()) return;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_copy_area(c, pixmap_, window_, gc_, source.x(), source.y(), target.x(), target.y(),
                  source.width(), source.height());
    // xcb only queues requests; without the flush the copy could wait for later traffic on the
    // connection.
    xcb_flush(c);
}

#else

std::unique_ptr<WindowPixmap> WindowPixmap::forWindow(QWindow*) { return nullptr; }
WindowPixmap::WindowPixmap(void* c, std::uintptr_t window, unsigned depth)
    : connection_(c), window_(window), depth_(depth) {}
WindowPixmap::~WindowPixmap() = default;
bool WindowPixmap::upload(const QImage&) { return false; }
void WindowPixmap::copyToWindow(const QRect&, QPoint) {}

#endif
