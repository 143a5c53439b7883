#include "sound/espeak_voice.h"

#include <espeak-ng/speak_lib.h>

#include <QLibrary>
#include <map>
#include <memory>
#include <mutex>

// One loaded and initialised eSpeak NG library.
struct EspeakLibrary {
    QLibrary library;
    int sampleRate = 0;
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;

    template <class F>
    bool resolve(F& f, const char* name) {
        f = reinterpret_cast<F>(library.resolve(name));
        return f != nullptr;
    }
};

namespace {

// Guards the libraries and eSpeak's single state; held through every call into eSpeak.
std::mutex& espeakMutex() {
    static std::mutex m;
    return m;
}

// Where the synthesis under way puts its samples (the callback has no other way to find it).
struct Sink {
    std::vector<std::int16_t>* samples;
    const std::function<bool()>* cancelled;
    bool stopped = false;
};
Sink* activeSink = nullptr;

int onSynth(short* wav, int count, espeak_EVENT*) {
    Sink* sink = activeSink;
    if (!sink) return 1;
    if (*sink->cancelled && (*sink->cancelled)()) {
        sink->stopped = true;
        return 1;
    }
    if (wav && count > 0) sink->samples->insert(sink->samples->end(), wav, wav + count);
    return 0;
}

// The library of that name, loaded and initialised on first use; null when it cannot be.
EspeakLibrary* espeakLibrary(const QString& name) {
    static std::map<QString, std::unique_ptr<EspeakLibrary>> libraries;
    auto it = libraries.find(name);
    if (it != libraries.end()) return it->second.get();
    auto lib = std::make_unique<EspeakLibrary>();
    lib->library.setFileNameAndVersion(name, 1);
    bool ok = lib->library.load() && lib->resolve(lib->initialize, "espeak_Initialize") &&
              lib->resolve(lib->setSynthCallback, "espeak_SetSynthCallback") &&
              lib->resolve(lib->setVoiceByName, "espeak_SetVoiceByName") &&
              lib->resolve(lib->setParameter, "espeak_SetParameter") &&
              lib->resolve(lib->synth, "espeak_Synth");
    if (ok) {
        // Synchronous: espeak_Synth returns when the text has been turned into samples, handed
        // to the callback block by block; eSpeak plays nothing itself. Without its data it must
        // report, not end the process.
        lib->sampleRate =
            lib->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        ok = lib->sampleRate > 0;
    }
    if (ok) lib->setSynthCallback(&onSynth);
    EspeakLibrary* result = ok ? lib.get() : nullptr;
    libraries.emplace(name, ok ? std::move(lib) : nullptr);
    return result;
}

}  // namespace

EspeakVoice::EspeakVoice(const QString& library, const QString& voice) : voice_(voice) {
    std::lock_guard lock(espeakMutex());
    EspeakLibrary* lib = espeakLibrary(library);
    if (lib && lib->setVoiceByName(voice.toUtf8().constData()) == EE_OK) lib_ = lib;
}

int EspeakVoice::sampleRate() const { return lib_ ? lib_->sampleRate : 0; }

std::vector<std::int16_t> EspeakVoice::synthesize(const QString& text,
                                                  const SpeechSettings& settings,
                                                  const std::function<bool()>& cancelled,
                                                  bool& ok) const {
    std::vector<std::int16_t> samples;
    ok = false;
    if (!lib_) return samples;
    std::lock_guard lock(espeakMutex());
    QString voice = voice_;
    if (!settings.variant.isEmpty()) voice += u'+' + settings.variant;
    if (lib_->setVoiceByName(voice.toUtf8().constData()) != EE_OK) return samples;
    lib_->setParameter(espeakRATE, settings.rate, 0);
    lib_->setParameter(espeakPITCH, settings.pitch, 0);
    lib_->setParameter(espeakVOLUME, settings.volume, 0);
    Sink sink{&samples, &cancelled};
    activeSink = &sink;
    const QByteArray utf8 = text.toUtf8();
    const espeak_ERROR result =
        lib_->synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                    espeakCHARS_UTF8, nullptr, nullptr);
    activeSink = nullptr;
    if (sink.stopped) {
        samples.clear();
        ok = true;
    } else {
        ok = result == EE_OK;
        if (!ok) samples.clear();
    }
    return samples;
}
