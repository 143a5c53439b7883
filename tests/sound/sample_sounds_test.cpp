/*
 * Compares the bundled chime.wav and tune.mid byte for byte with what the generator functions
 * return.
 */
#include "tools/sample_sounds/sample_sounds.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

QByteArray bundled(const char* name) {
    QFile file(QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/sounds/") + QLatin1String(name));
    // A file that cannot be opened yields empty bytes, so it fails the comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files in examples/sounds are what make_sample_sounds writes.
TEST(SampleSoundsTest, BundledFilesAreReproducible) {
    EXPECT_EQ(bundled("chime.wav"), sampleSounds::chimeWave());
    EXPECT_EQ(bundled("tune.mid"), sampleSounds::tuneMidi());
}

}  // namespace
