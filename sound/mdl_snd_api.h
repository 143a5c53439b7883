#pragma once

#include <QString>

// The four named sound channels "S1" to "S4" of the unit.
namespace mdlSndAPI {

// Plays a wave or MIDI file on a channel; an empty path or a missing file plays nothing.
void PlaySoundFile(const QString& file, const QString& channel, bool synchronous, int pause);
// Closes all four channels (shutdown).
void CloseSoundChannels();

}  // namespace mdlSndAPI
