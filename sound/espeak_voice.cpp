#include "sound/espeak_voice.h"

#include <espeak-ng/speak_lib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <memory>
#include <mutex>

#include "platform/library_search.h"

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
EspeakLibrary* espeakLibrary(const QString& name, const QString& data) {
    static std::map<QString, std::unique_ptr<EspeakLibrary>> libraries;
    auto it = libraries.find(name);
    if (it != libraries.end()) return it->second.get();
    auto lib = std::make_unique<EspeakLibrary>();
    setLibraryFile(lib->library, name, 1);
    bool ok = lib->library.load() && lib->resolve(lib->initialize, "espeak_Initialize") &&
              lib->resolve(lib->setSynthCallback, "espeak_SetSynthCallback") &&
              lib->resolve(lib->setVoiceByName, "espeak_SetVoiceByName") &&
              lib->resolve(lib->setParameter, "espeak_SetParameter") &&
              lib->resolve(lib->synth, "espeak_Synth");
    if (ok) {
        // Synchronous: espeak_Synth returns when the text has been turned into samples, handed
        // to the callback block by block; eSpeak plays nothing itself. Without its data it must
        // report, not end the process.
        // eSpeak is given the folder that holds "espeak-ng-data".
        const QByteArray home =
            data.isEmpty() ? QByteArray() : QFile::encodeName(QFileInfo(data).absolutePath());
        lib->sampleRate = lib->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                          home.isEmpty() ? nullptr : home.constData(),
                                          espeakINITIALIZE_DONT_EXIT);
        ok = lib->sampleRate > 0;
    }
    if (ok) lib->setSynthCallback(&onSynth);
    EspeakLibrary* result = ok ? lib.get() : nullptr;
    libraries.emplace(name, ok ? std::move(lib) : nullptr);
    return result;
}

// The voice file of that name in a data folder: "lang/jpx/ja" for "ja" (a name may also give
// its family, "jpx/ja"), or one under "voices". Voices lie one folder down, under their language
// family, a few two; every family is looked at before any goes deeper.
QString voiceFile(const QDir& data, const QString& voice) {
    for (const char* top : {"lang", "voices"}) {
        const QDir root(data.filePath(QLatin1String(top)));
        if (QFileInfo(root.filePath(voice)).isFile()) return root.filePath(voice);
        const QStringList families = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& family : families) {
            const QString path = root.filePath(family + u'/' + voice);
            if (QFileInfo(path).isFile()) return path;
        }
        for (const QString& family : families) {
            const QDir dir(root.filePath(family));
            for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString path = dir.filePath(sub + u'/' + voice);
                if (QFileInfo(path).isFile()) return path;
            }
        }
    }
    return QString();
}

// Whether the data folder holds the voice and the pronunciation dictionary it speaks with: the
// one its "dictionary" line names, otherwise that of its language ("ja_dict"; "en" for "en-us"
// when there is no "en-us_dict").
bool holdsVoice(const QString& folder, const QString& voice) {
    const QDir data(folder);
    if (voice.isEmpty() || !QFileInfo(data.filePath(QStringLiteral("phontab"))).isFile())
        return false;
    QFile file(voiceFile(data, voice));
    if (!file.open(QIODevice::ReadOnly)) return false;
    QString dictionary, language;
    while (!file.atEnd()) {
        const QStringList words = QString::fromUtf8(file.readLine()).simplified().split(u' ');
        if (words.size() < 2) continue;
        if (words[0] == QLatin1String("dictionary") && dictionary.isEmpty()) dictionary = words[1];
        if (words[0] == QLatin1String("language") && language.isEmpty()) language = words[1];
    }
    const QStringList names = dictionary.isEmpty()
                                  ? QStringList{language, language.section(u'-', 0, 0)}
                                  : QStringList{dictionary};
    for (const QString& name : names)
        if (!name.isEmpty() && QFileInfo(data.filePath(name + QStringLiteral("_dict"))).isFile())
            return true;
    return false;
}

}  // namespace

QString EspeakVoice::findVoiceData(const QString& voice, const QString& libraryPath,
                                   const QStringList& hints) {
    const QString name = QStringLiteral("espeak-ng-data");
    QStringList folders;
    if (const QString env = qEnvironmentVariable("ESPEAK_DATA_PATH"); !env.isEmpty())
        folders << QDir(env).filePath(name);
    folders << QDir::home().filePath(name);
    if (!libraryPath.isEmpty()) {
        const QDir libDir = QFileInfo(libraryPath).absoluteDir();
        folders << libDir.filePath(name) << libDir.filePath(QStringLiteral("../share/") + name);
    }
    for (const QString& hint : hints) folders << QDir(hint).filePath(name);
    folders << QStringLiteral("/usr/share/") + name << QStringLiteral("/usr/local/share/") + name;
    for (const QString& folder : folders)
        if (holdsVoice(folder, voice)) return QDir::cleanPath(folder);
    return QString();
}

EspeakVoice::EspeakVoice(const QString& library, const QString& voice, const QString& data)
    : voice_(voice) {
    std::lock_guard lock(espeakMutex());
    EspeakLibrary* lib = espeakLibrary(library, data);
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
