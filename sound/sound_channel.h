#pragma once

#include <QString>
#include <array>

// The unit's four named sound channels, "S1" to "S4", each with its number. A new sound on a
// channel cuts off the one it plays; sounds on different channels mix.
enum class SoundChannel {
    Keypad = 1,        // "S1": the keypad keys and digit lists, and the route-setting sound
    Step = 2,          // "S2": the data steps' sounds and the sound of the tape's back step
    Announcement = 3,  // "S3": the pre-announcement sound of the tape's forward step
    Spare = 4,         // "S4": carries nothing; closed with the others at shutdown
};

// Every channel, in the order they are closed.
inline constexpr std::array kSoundChannels{SoundChannel::Keypad, SoundChannel::Step,
                                           SoundChannel::Announcement, SoundChannel::Spare};

// The channel's name, "S1" to "S4".
inline QString soundChannelName(SoundChannel channel) {
    return QLatin1Char('S') + QString::number(static_cast<int>(channel));
}
