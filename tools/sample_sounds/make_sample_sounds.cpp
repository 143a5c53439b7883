// Writes the bundled sample sounds into a folder: make_sample_sounds examples/sounds
#include <QDir>
#include <QFile>
#include <cstdio>

#include "tools/sample_sounds/sample_sounds.h"

namespace {

// True only if the file opened and took all the bytes. Opening with WriteOnly empties a file that
// already exists.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Exits with 2 for wrong usage and 1 for a failed write. The folder is not created here, and a
// failed chime.wav keeps tune.mid from being tried.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_sounds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!writeFile(folder.filePath(QStringLiteral("chime.wav")), sampleSounds::chimeWave()) ||
        !writeFile(folder.filePath(QStringLiteral("tune.mid")), sampleSounds::tuneMidi())) {
        std::fprintf(stderr, "make_sample_sounds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
