// Writes the simulator's icon into a folder: fareunit.svg and fareunit-48.png, -128.png and
// -256.png.   make_app_icon FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "tools/app_icon/app_icon.h"

int main(int argc, char** argv) {
    // The platform is chosen when the application object is made, so the default has to be set
    // before it. A value the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the application object is made, because that takes Qt's own options out of
    // argc.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_app_icon FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::vector<appIcon::Shape> shapes = appIcon::shapes();
    QFile svg(folder.filePath(QStringLiteral("fareunit.svg")));
    // Once written is false it stays so, and no later picture is tried. The folder must exist,
    // since nothing here creates it.
    bool written = svg.open(QIODevice::WriteOnly) && svg.write(appIcon::svg(shapes)) > 0;
    svg.close();
    for (int size : {48, 128, 256})
        written =
            written && appIcon::picture(shapes, size)
                           .save(folder.filePath(QStringLiteral("fareunit-%1.png").arg(size)));
    if (!written) {
        std::fprintf(stderr, "make_app_icon: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
