#include "sound/sound_device.h"

#include "sound/mixer_sound_device.h"

SoundDevice& soundDevice() { return SoundDeviceSeam::get(); }
