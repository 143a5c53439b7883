/*
 * Reaches the process-wide device through its seam, so callers need not include the
 * implementation.
 */
#include "sound/sound_device.h"

#include "sound/loaded_sound_device.h"

SoundDevice& soundDevice() { return SoundDeviceSeam::get(); }
