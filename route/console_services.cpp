/*
 * Binds the console's replaceable sound, tape and speech calls to the real modules.
 */
#include "route/console_services.h"

#include "sound/mdl_kv_tape.h"
#include "sound/mdl_snd_api.h"
#include "sound/speech.h"

ConsoleServices ConsoleServices::real() {
    ConsoleServices s;
    s.playSoundFile = [](const QString& file, const QString& channel, bool sync, int pause) {
        mdlSndAPI::PlaySoundFile(file, channel, sync, pause);
    };
    s.initSpeech = [] { return speech::InitSpeech(); };
    s.loadTape = [](const QString& folder, const QString& route) {
        return mdlKv_Tape::LoadTape(folder, route);
    };
    s.tapeNext = [] { mdlKv_Tape::TapeNext(); };
    s.tapeBack = [] { mdlKv_Tape::TapeBack(); };
    s.stopSpeech = [] { mdlKv_Tape::StopSpeech(); };
    s.adjustSpeech = [](QWidget* owner) { mdlKv_Tape::AdjustSpeech(owner); };
    // The position is looked up at each call, so a call after tapeNext or tapeBack sees where they
    // left the tape.
    s.currentStepFlag = [] { return mdlKv_Tape::StepFlag(mdlKv_Tape::TapePosition()); };
    // An empty action, replaced by assigning the member.
    s.showOptions = [] {};
    return s;
}
