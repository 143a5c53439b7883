/*
 * Fills a ConsoleServices with lambdas that forward sound, speech and tape calls to mdlSndAPI and
 * to the object kvTape() returns.
 */
#include "console/console_services.h"

#include "sound/mdl_kv_tape.h"
#include "sound/mdl_snd_api.h"

ConsoleServices ConsoleServices::real(const OptionsStore& options) {
    ConsoleServices s;
    s.playSoundFile = [](const QString& file, const QString& channel, bool sync, int pause) {
        mdlSndAPI::PlaySoundFile(file, channel, sync, pause);
    };
    s.initSpeech = [] { return kvTape().InitSpeech(); };
    s.loadTape = [](const QString& folder, const QString& route) {
        return kvTape().LoadTape(folder, route);
    };
    // Captures options by reference, here and in tapeBack, so the store must outlive the returned
    // services.
    s.tapeNext = [&options] { kvTape().TapeNext(options); };
    s.tapeBack = [&options] { kvTape().TapeBack(options); };
    s.stopSpeech = [] { kvTape().StopSpeech(); };
    s.adjustSpeech = [](QWidget* owner) { kvTape().AdjustSpeech(owner); };
    // The position is read at each call, so the flag follows the latest step.
    s.currentStepFlag = [] { return kvTape().StepFlag(kvTape().TapePosition()); };
    s.showOptions = [] {};
    return s;
}
