/*
 * Start-up that always reports failure, paired with a release that does nothing.
 */
#include "sound/speech.h"

namespace speech {

bool InitSpeech() { return false; }

void ReleaseSpeech() {}

}  // namespace speech
