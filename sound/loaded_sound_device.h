#pragma once

#include <QString>
#include <future>
#include <memory>

#include "sound/sound_device.h"

// The process-wide sound device: the mixer library's, loaded when a sound is first opened or the
// audio output is first asked about. Until then nothing is open, so stopping, closing and asking
// an alias's mode need no library. When the library cannot be loaded every sound stays silent,
// as on a machine without an audio device.

// The mixer library's entry point: a new device, owned by the caller.
using CreateSoundDevice = SoundDevice* (*)();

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

    // Starts loading the library (and the shared objects it needs) on a worker thread, which
    // also readies the library's audio subsystem, so that the first sound finds both done; the
    // device itself is still made, and the audio output opened, at the first open. A sound
    // opened while the load runs waits for it. Does nothing once a load was begun.
    void preload();
    // Whether loading the library was tried yet.
    bool loadTried() const { return tried_; }
    // The library's device, loaded now if it was not yet; null when it cannot be loaded.
    SoundDevice* backend();

private:
    QString library_;
    bool tried_ = false;
    std::future<CreateSoundDevice> loading_;
    std::unique_ptr<SoundDevice> device_;
};

// Starts loading the process-wide sound device's library on a worker (LoadedSoundDevice::preload);
// nothing when a test replaced the device.
void preloadSoundDevice();
