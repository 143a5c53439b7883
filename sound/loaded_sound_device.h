#pragma once

#include <QString>
#include <memory>

#include "sound/sound_device.h"

// The process-wide sound device: the mixer library's, loaded when a sound is first opened or the
// audio output is first asked about. Until then nothing is open, so stopping, closing and asking
// an alias's mode need no library. When the library cannot be loaded every sound stays silent,
// as on a machine without an audio device.
class LoadedSoundDevice : public SoundDevice {
public:
    LoadedSoundDevice();
    // With the library's file name or path, for tests.
    explicit LoadedSoundDevice(QString library);
    ~LoadedSoundDevice() override;
    LoadedSoundDevice(const LoadedSoundDevice&) = delete;
    LoadedSoundDevice& operator=(const LoadedSoundDevice&) = delete;

    void open(const QString& alias, const QString& path, SoundKind kind) override;
    void openSamples(const QString& alias, const std::vector<std::int16_t>& samples, int sampleRate,
                     int channels) override;
    void play(const QString& alias, bool wait) override;
    void stop(const QString& alias) override;
    void close(const QString& alias) override;
    SoundMode mode(const QString& alias) const override;
    bool available() override;

    // Whether loading the library was tried yet.
    bool loadTried() const { return tried_; }
    // The library's device, loaded now if it was not yet; null when it cannot be loaded.
    SoundDevice* backend();

private:
    QString library_;
    bool tried_ = false;
    std::unique_ptr<SoundDevice> device_;
};
