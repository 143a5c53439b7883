#include "sound/mdl_snd_api.h"

namespace mdlSndAPI {

void PlaySoundFile(const QString&, const QString&, bool, int) {}

void CloseSoundChannels() {}

}  // namespace mdlSndAPI
