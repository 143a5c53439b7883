#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/seam.h"

// How a sound file is opened: as wave audio or through the MIDI sequencer.
enum class SoundKind { Wave, Sequencer };

// What a device alias holds at the moment.
enum class SoundMode { NotOpen, Stopped, Playing };

// The sound service, addressed by device alias: each alias holds at most one open file.
// The path is always passed as a value, never spliced into a command, so a file name cannot change
// what is done. Failures (no audio device, unreadable or damaged file, unknown alias) are silent.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Opens a file under an alias; an alias that is already open is closed first.
    virtual void open(const QString& alias, const QString& path, SoundKind kind) = 0;
    // Opens a sound made in memory (interleaved 16-bit samples) under an alias, as open does.
    virtual void openSamples(const QString& alias, const std::vector<std::int16_t>& samples,
                             int sampleRate, int channels) = 0;
    // Plays the open file from its start; with wait, returns when the sound has ended.
    virtual void play(const QString& alias, bool wait) = 0;
    virtual void stop(const QString& alias) = 0;
    // Stops and forgets the file; closing an alias that is not open does nothing.
    virtual void close(const QString& alias) = 0;
    virtual SoundMode mode(const QString& alias) const = 0;
    // Whether there is an audio output to play on at all.
    virtual bool available() = 0;
};

class LoadedSoundDevice;
using SoundDeviceSeam = Seam<SoundDevice, LoadedSoundDevice>;
// The process-wide sound device (the mixer library's, unless a test replaced it).
SoundDevice& soundDevice();
