// Draws the built-in panel picture into a PNG file, once, while the simulator is built:
//   make_panel_picture OUT.png
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "panel/panel_picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_panel_picture OUT.png\n", stderr);
        return 2;
    }
    // No screen is needed to draw into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (!drawBuiltInPanelPicture().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_panel_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
