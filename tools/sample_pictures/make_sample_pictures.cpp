// Writes the bundled user panel pictures into a folder: make_sample_pictures examples/pictures
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "tools/sample_pictures/sample_pictures.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    // The faces are drawn with fonts, which need a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    using namespace samplePictures;
    if (!writeFile(folder.filePath(QStringLiteral("on1-night.jpg")), jpegFile(nightPanel())) ||
        !writeFile(folder.filePath(QStringLiteral("on2-lit.jpg")), jpegFile(litPanel()))) {
        std::fprintf(stderr, "make_sample_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
