#include "sound/midi_synth.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <map>
#include <mutex>

#include "sound/midi_library.h"

namespace {

using CreateMidiSynth = MidiSynth* (*)(const QString&);

// The folder of the shared object that holds this code: the mixer library's (the executable's
// when the mixer's parts are linked in).
QString ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ownFolder), &info) == 0 || !info.dli_fname) return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

// The library beside the mixer library, then by its name alone: a program linked with it (the
// tests) finds the loaded one. Never unloaded: its synthesizers live on the render threads.
CreateMidiSynth resolveEntry(const QString& library) {
    QStringList candidates;
    if (const QString folder = ownFolder(); !folder.isEmpty())
        candidates << QDir(folder).filePath(library);
    candidates << library;
    for (const QString& candidate : candidates) {
        QLibrary lib(candidate);
        if (auto entry = reinterpret_cast<CreateMidiSynth>(lib.resolve(kMidiLibraryEntry)))
            return entry;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<MidiSynth> loadMidiSynth(const QString& soundFontPath, const QString& library) {
    const QString name = library.isEmpty() ? QString::fromLatin1(kMidiLibraryName) : library;
    // Each library is looked for once, by the first render thread to ask; the others wait.
    static std::mutex mutex;
    static std::map<QString, CreateMidiSynth> entries;
    CreateMidiSynth create = nullptr;
    {
        std::lock_guard lock(mutex);
        auto it = entries.find(name);
        if (it == entries.end()) it = entries.emplace(name, resolveEntry(name)).first;
        create = it->second;
    }
    if (!create) return nullptr;
    return std::unique_ptr<MidiSynth>(create(soundFontPath));
}

QString defaultSoundFontPath() {
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/soundfonts/TimGM6mb.sf2"),
        QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
        QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
    };
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile()) return path;
    return {};
}
