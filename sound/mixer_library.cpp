/*
 * Exposes device creation and audio preparation as C entry points.
 */
#include "sound/mixer_library.h"

#include "sound/mixer_sound_device.h"

SoundDevice* fareunitCreateMixerSoundDevice() { return new MixerSoundDevice(); }

void fareunitPrepareMixerAudio() { MixerSoundDevice::prepareAudio(); }
