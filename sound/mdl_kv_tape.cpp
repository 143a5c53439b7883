#include "sound/mdl_kv_tape.h"

namespace mdlKv_Tape {

bool LoadTape(const QString&, const QString&) { return false; }
void TapeNext() {}
void TapeBack() {}
void StopSpeech() {}
void AdjustSpeech(QWidget*) {}
std::int32_t TapePosition() { return 0; }
std::int16_t StepFlag(std::int32_t) { return 0; }
std::int16_t SoundFlag(std::int32_t) { return 0; }

}  // namespace mdlKv_Tape
