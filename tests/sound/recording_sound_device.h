#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <map>

#include "sound/sound_device.h"

// A sound device that writes down every operation ("open fareunitS1 wave chime.wav") and keeps
// what each alias holds: its file, and whether it plays (an unwaited play goes on until stopped).
class RecordingSoundDevice : public SoundDevice {
public:
    ScopedReplacement<SoundDeviceSeam> installed_{this};
    RecordingSoundDevice() {}

    void open(const QString& alias, const QString& path, SoundKind kind) override {
        log << QStringLiteral("open %1 %2 %3")
                   .arg(alias,
                        kind == SoundKind::Wave ? QStringLiteral("wave")
                                                : QStringLiteral("sequencer"),
                        QFileInfo(path).fileName());
        aliases[alias] = {QFileInfo(path).fileName(), false};
    }
    void openSamples(const QString& alias, const std::vector<std::int16_t>& samples, int rate,
                     int channels) override {
        log << QStringLiteral("open %1 samples %2 %3 %4")
                   .arg(alias)
                   .arg(samples.size())
                   .arg(rate)
                   .arg(channels);
        aliases[alias] = {QStringLiteral("samples"), false};
    }
    bool available() override { return audio; }
    void play(const QString& alias, bool wait) override {
        log << (wait ? QStringLiteral("play %1 wait") : QStringLiteral("play %1")).arg(alias);
        if (auto it = aliases.find(alias); it != aliases.end()) it->second.playing = !wait;
    }
    void stop(const QString& alias) override {
        log << QStringLiteral("stop %1").arg(alias);
        if (auto it = aliases.find(alias); it != aliases.end()) it->second.playing = false;
    }
    void close(const QString& alias) override {
        log << QStringLiteral("close %1").arg(alias);
        aliases.erase(alias);
    }
    SoundMode mode(const QString& alias) const override {
        auto it = aliases.find(alias);
        if (it == aliases.end()) return SoundMode::NotOpen;
        return it->second.playing ? SoundMode::Playing : SoundMode::Stopped;
    }
    // The file an alias plays now, empty when it is silent.
    QString playing(const QString& alias) const {
        auto it = aliases.find(alias);
        return it != aliases.end() && it->second.playing ? it->second.file : QString();
    }

    struct Held {
        QString file;
        bool playing;
    };
    QStringList log;
    std::map<QString, Held> aliases;
    // Whether there is an audio output.
    bool audio = true;
};
