#pragma once

#include <QString>
#include <optional>

#include "sound/sound_channel.h"
#include "sound/sound_device.h"

// The unit's four sound channels (SoundChannel). Each channel is a device alias of the sound
// service; a new sound on a channel replaces the old one, sounds on different channels mix.
namespace mdlSndAPI {

// Plays a wave or MIDI file on a channel; an empty path or a missing file plays nothing.
void PlaySoundFile(const QString& file, SoundChannel channel, bool synchronous, int pause);
// Closes all four channels (shutdown).
void CloseSoundChannels();

// The executable's name followed by a name: the device alias "fareunitSpeech" of the speech.
QString DeviceAlias(const QString& name);
// The device alias of a channel, the executable's name followed by the channel's name:
// "fareunitS1".
QString ChannelAlias(SoundChannel channel);
// The device a path opens with, from its last three characters ("WAV", "MID", any case);
// none for any other ending.
std::optional<SoundKind> SoundKindOf(const QString& path);

}  // namespace mdlSndAPI
