#include "console/unit_services.h"

#include "sound/mdl_kv_tape.h"

bool KvTapeServices::load(const QString& folder, const QString& route) {
    return tape_.LoadTape(folder, route);
}

void KvTapeServices::next() { tape_.TapeNext(options_); }

void KvTapeServices::back() { tape_.TapeBack(options_); }

std::int16_t KvTapeServices::currentStepFlag() const {
    return tape_.StepFlag(tape_.TapePosition());
}

bool KvTapeServices::init() { return tape_.InitSpeech(); }

void KvTapeServices::stop() { tape_.StopSpeech(); }

void KvTapeServices::adjust(QWidget* owner) { tape_.AdjustSpeech(owner); }
