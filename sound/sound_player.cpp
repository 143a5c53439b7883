/*
 * Forwards each play request unchanged to the sound API's file player.
 */
#include "sound/sound_player.h"

#include "sound/mdl_snd_api.h"

void ChannelSoundPlayer::play(const QString& file, SoundChannel channel, bool synchronous) {
    mdlSndAPI::PlaySoundFile(file, channel, synchronous, 0);
}
