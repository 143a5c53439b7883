#pragma once

#include <QString>

#include "sound/sound_channel.h"

// Plays sound files on the unit's named channels. The console and the announcement tape are
// given one; the application's plays on the sound device (mdlSndAPI), a test's records.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the file on the channel; a synchronous play returns once the sound has ended.
    virtual void play(const QString& file, SoundChannel channel, bool synchronous) = 0;
};

// The unit's sound channels (mdlSndAPI::PlaySoundFile).
class ChannelSoundPlayer : public SoundPlayer {
public:
    void play(const QString& file, SoundChannel channel, bool synchronous) override;
};
