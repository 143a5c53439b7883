#include "sound/loaded_sound_device.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "sound/mixer_library.h"

namespace {

// The library beside the executable first (build/bin copied anywhere), then in the installed
// program's own library folder relative to it, then by its name alone: a program already linked
// with it (the tests) finds the loaded one.
QStringList candidatesFor(const QString& library) {
    QStringList candidates;
    if (QDir::isRelativePath(library) && QCoreApplication::instance()) {
        const QDir programs(QCoreApplication::applicationDirPath());
        candidates << programs.filePath(library)
                   << programs.filePath(QStringLiteral(FAREUNIT_PRIVATE_LIBDIR_FROM_BIN "/") +
                                        library);
    }
    candidates << library;
    return candidates;
}

// With prepare, the library also readies its audio subsystem (the preload's worker).
CreateSoundDevice resolveEntry(const QStringList& candidates, bool prepare = false) {
    for (const QString& candidate : candidates) {
        // Never unloaded: the device's threads and SDL's live as long as the process.
        QLibrary lib(candidate);
        if (auto entry = reinterpret_cast<CreateSoundDevice>(lib.resolve(kMixerLibraryEntry))) {
            using Prepare = void (*)();
            if (auto ready = reinterpret_cast<Prepare>(lib.resolve(kMixerLibraryPrepare));
                ready && prepare)
                ready();
            return entry;
        }
    }
    return nullptr;
}

}  // namespace

LoadedSoundDevice::LoadedSoundDevice()
    : LoadedSoundDevice(QString::fromLatin1(kMixerLibraryName)) {}

LoadedSoundDevice::LoadedSoundDevice(QString library) : library_(std::move(library)) {}

// A load still running is waited for (the future's destructor), so the worker never outlives the
// device it loads for.
LoadedSoundDevice::~LoadedSoundDevice() = default;

void LoadedSoundDevice::preload() {
    if (tried_ || loading_.valid()) return;
    loading_ = std::async(std::launch::async, [candidates = candidatesFor(library_)] {
        return resolveEntry(candidates, true);
    });
}

SoundDevice* LoadedSoundDevice::backend() {
    if (!tried_) {
        tried_ = true;
        const CreateSoundDevice create =
            loading_.valid() ? loading_.get() : resolveEntry(candidatesFor(library_));
        if (create) device_.reset(create());
    }
    return device_.get();
}

void LoadedSoundDevice::open(const QString& alias, const QString& path, SoundKind kind) {
    if (SoundDevice* device = backend()) device->open(alias, path, kind);
}

void LoadedSoundDevice::openSamples(const QString& alias, const std::vector<std::int16_t>& samples,
                                    int sampleRate, int channels) {
    if (SoundDevice* device = backend()) device->openSamples(alias, samples, sampleRate, channels);
}

void LoadedSoundDevice::play(const QString& alias, bool wait) {
    if (device_) device_->play(alias, wait);
}

void LoadedSoundDevice::stop(const QString& alias) {
    if (device_) device_->stop(alias);
}

void LoadedSoundDevice::close(const QString& alias) {
    if (device_) device_->close(alias);
}

SoundMode LoadedSoundDevice::mode(const QString& alias) const {
    return device_ ? device_->mode(alias) : SoundMode::NotOpen;
}

bool LoadedSoundDevice::available() {
    SoundDevice* device = backend();
    return device && device->available();
}

void preloadSoundDevice() {
    if (auto* device = dynamic_cast<LoadedSoundDevice*>(&soundDevice())) device->preload();
}
