/*
 * Forwards the console's tape and voice calls to one shared tape object, so stepping, position and
 * speech all act on the same state; only the two step calls also hand over the options.
 */
#include "console/unit_services.h"

#include "sound/mdl_kv_tape.h"

bool KvTapeServices::load(const QString& folder, const QString& route) {
    return tape_.LoadTape(folder, route);
}

void KvTapeServices::next() { tape_.TapeNext(options_); }

void KvTapeServices::back() { tape_.TapeBack(options_); }

std::int16_t KvTapeServices::currentStepFlag() const {
    // Looks the flag up at the tape's present position, so the answer changes with each step that
    // moves it.
    return tape_.StepFlag(tape_.TapePosition());
}

std::int32_t KvTapeServices::position() const { return tape_.TapePosition(); }

std::int32_t KvTapeServices::count() const { return tape_.TapeCount(); }

std::int16_t KvTapeServices::entryStepFlag(std::int32_t i) const { return tape_.StepFlag(i); }

bool KvTapeServices::speaking() const { return tape_.Speaking(); }

bool KvTapeServices::init() { return tape_.InitSpeech(); }

void KvTapeServices::stop() { tape_.StopSpeech(); }

void KvTapeServices::adjust(QWidget* owner) { tape_.AdjustSpeech(owner); }
