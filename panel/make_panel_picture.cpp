// Draws the built-in panel picture once, while the simulator is built, and writes its pixels as
// the image holds them (32-bit RGB words of this machine, row by row, no padding):
//   make_panel_picture OUT.rgb32
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "panel/panel_picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_panel_picture OUT.rgb32\n", stderr);
        return 2;
    }
    // No screen is needed to draw into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QImage picture = drawBuiltInPanelPicture();
    QFile out(QString::fromLocal8Bit(argv[1]));
    bool written = out.open(QIODevice::WriteOnly);
    for (int y = 0; written && y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(picture.constScanLine(y));
        written = out.write(row, qint64{picture.width()} * 4) == qint64{picture.width()} * 4;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "make_panel_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
