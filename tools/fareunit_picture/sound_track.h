#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tools/fareunit_picture/headless_unit.h"

// The sound track of a recording: the sounds the unit played, each from its time on the virtual
// clock, decoded through FFmpeg to 16-bit stereo and mixed. As on the unit's channels, a sound
// started on a channel ends the one that channel was playing.
class SoundTrack {
public:
    static constexpr int kSampleRate = 48000;

    // Adds a sound; false when its file cannot be decoded (a MIDI file), which stays silent.
    bool add(const PlayedSound& sound);
    // The mixed samples (interleaved stereo) from the last taken up to the time in milliseconds.
    std::vector<std::int16_t> takeUntil(double ms);

private:
    struct Voice {
        QString alias;
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        std::int64_t start = 0;  // in sample frames from the track's start
        std::int64_t end = 0;
    };
    std::shared_ptr<const std::vector<std::int16_t>> decoded(const PlayedSound& sound);

    std::map<QString, std::shared_ptr<const std::vector<std::int16_t>>> files_;
    std::vector<Voice> voices_;
    std::int64_t taken_ = 0;
};
