// The floor under a scrolling stop name: the least X11 client that scrolls the line. The strip of
// dots (a 432 x 58 line, a name of nine cells) is drawn once into a pixmap on the X server; every
// time the strip lands on a new whole pixel, one XCopyArea puts the visible part into the window
// (the column it uncovers comes from the pixmap's blank margin) and the request is flushed. The
// motion is the panel's at Speed 150: 48 pixels a second, the strip's left edge from the line's
// right edge until its right end has left the line, then a pause of 1,500 ms. Between pixels the
// client sleeps to an absolute deadline, so it wakes once a pixel and never otherwise.
//   x11_scroll [SECONDS]
#include <X11/Xlib.h>
#include <time.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kLineWidth = 432, kLineHeight = 58;
constexpr int kCellWidth = 54, kCells = 9;
constexpr int kStripWidth = kCells * kCellWidth;
constexpr double kPixelsPerSecond = 48;
constexpr double kPauseSeconds = 1.5;

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void sleepUntil(double when) {
    timespec t{};
    t.tv_sec = time_t(when);
    t.tv_nsec = long((when - double(t.tv_sec)) * 1e9);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 1e9;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    const int screen = DefaultScreen(display);
    const unsigned long back = 0x404040, fore = 0xffc080;
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0,
                                              kLineWidth, kLineHeight, 0, back, back);
    XStoreName(display, window, "x11_scroll");
    XMapWindow(display, window);

    // The strip with a blank line's width on either side, so every frame is one copy.
    const int pixmapWidth = kLineWidth + kStripWidth + kLineWidth;
    const Pixmap strip = XCreatePixmap(display, window, unsigned(pixmapWidth), kLineHeight,
                                       unsigned(DefaultDepth(display, screen)));
    const GC gc = XCreateGC(display, strip, 0, nullptr);
    XSetGraphicsExposures(display, gc, False);  // no NoExpose event for every copy
    XSetForeground(display, gc, back);
    XFillRectangle(display, strip, gc, 0, 0, unsigned(pixmapWidth), kLineHeight);
    XSetForeground(display, gc, fore);
    for (int x = 0; x < kStripWidth; x += 3)
        for (int y = 1; y < kLineHeight - 1; y += 3)
            if (((x / 3) * 7 + (y / 3) * 3) % 5 < 2)
                XFillRectangle(display, strip, gc, kLineWidth + x, y, 2, 2);
    XSync(display, False);

    const double start = now();
    double passStart = start;
    int shown = kLineWidth + 1;
    while (now() - start < seconds) {
        const double t = now() - passStart;
        const int x = kLineWidth - int(std::floor(t * kPixelsPerSecond));
        if (x <= -kStripWidth) {
            // The pass is over: the line stays blank for the pause.
            XCopyArea(display, strip, window, gc, 0, 0, kLineWidth, kLineHeight, 0, 0);
            XFlush(display);
            shown = kLineWidth + 1;
            passStart += double(kLineWidth + kStripWidth) / kPixelsPerSecond + kPauseSeconds;
            sleepUntil(passStart);
            continue;
        }
        if (x != shown) {
            // The window shows the pixmap from column kLineWidth - x.
            XCopyArea(display, strip, window, gc, kLineWidth - x, 0, kLineWidth, kLineHeight, 0, 0);
            XFlush(display);
            shown = x;
        }
        // Wake when the strip lands on its next whole pixel.
        const double next = double(kLineWidth - x + 1) / kPixelsPerSecond;
        sleepUntil(passStart + next);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    XCloseDisplay(display);
    return 0;
}
