#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// A temporary folder to put sound files in.
class SoundFiles {
public:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// Sets an environment variable for a scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// The 16-bit samples that SDL's disk audio driver wrote to its file.
inline std::vector<std::int16_t> diskAudioSamples(const QString& path) {
    QFile raw(path);
    EXPECT_TRUE(raw.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = raw.readAll();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

// How long the audible part of interleaved stereo samples lasts, from the first to the last
// sample above the threshold; 0 when nothing is audible.
inline double audibleSeconds(const std::vector<std::int16_t>& samples, int framesPerSecond,
                             int threshold = 64) {
    std::size_t firstLoud = samples.size(), lastLoud = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(static_cast<int>(samples[i])) <= threshold) continue;
        firstLoud = std::min(firstLoud, i);
        lastLoud = i;
    }
    if (firstLoud >= samples.size()) return 0;
    return static_cast<double>(lastLoud - firstLoud) / (2.0 * framesPerSecond);
}

// How many of this process's threads are SDL's audio threads ("SDLAudioP2" and the like).
inline int sdlAudioThreads() {
    int count = 0;
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) ++count;
    }
    return count;
}
