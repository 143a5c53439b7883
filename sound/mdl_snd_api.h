#pragma once

#include <QString>
#include <optional>

#include "sound/sound_device.h"

// The four named sound channels "S1" to "S4" of the unit. Each channel is a device alias of the
// sound service; a new sound on a channel replaces the old one, sounds on different channels mix.
namespace mdlSndAPI {

// Plays a wave or MIDI file on a channel; an empty path or a missing file plays nothing.
void PlaySoundFile(const QString& file, const QString& channel, bool synchronous, int pause);
// Closes all four channels (shutdown).
void CloseSoundChannels();

// The executable's name followed by the channel name: "fareunitS1".
QString ChannelAlias(const QString& channel);
// The device a path opens with, from its last three characters ("WAV", "MID", any case);
// none for any other ending.
std::optional<SoundKind> SoundKindOf(const QString& path);

}  // namespace mdlSndAPI
