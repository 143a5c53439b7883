#include "sound/mixer_sound_device.h"

#include <SDL.h>

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "sound/channel_mixer.h"
#include "sound/midi_stream.h"
#include "sound/midi_synth.h"
#include "sound/mixer_chunk.h"
#include "sound/pcm_samples.h"
#include "sound/wav_header.h"

namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;
// A synchronous play gives up waiting this long after the sound should have ended, in case the
// audio device stopped consuming samples (unplugged) and the mixer never reports the end.
constexpr int kWaitMarginMs = 1000;
// Frames of the silent chunk looped under a streaming play.
constexpr int kSilenceFrames = 4096;

std::atomic<MixerSoundDevice*> activeDevice{nullptr};

// While the output thread closes or opens the output, the mixer's channels must not be touched:
// a chunk let go meanwhile (always on the GUI thread) is freed once that thread is done.
bool outputThreadBusy = false;
std::vector<MixerChunk*> chunksToFree;
// The device's mixer, which must let go of a chunk before it is freed.
ChannelMixer* activeMixer = nullptr;

void freeChunk(MixerChunk* chunk) {
    if (outputThreadBusy) {
        chunksToFree.push_back(chunk);
        return;
    }
    if (activeMixer) activeMixer->forget(chunk);
    freeMixerChunk(chunk);
}

// Opens a sound file for reading; false when it cannot be read or is larger than maxBytes, so
// that a huge file is never read for nothing.
bool openSoundFile(QFile& file, qint64 maxBytes) {
    return file.open(QIODevice::ReadOnly) && file.size() <= maxBytes;
}

QByteArray readMidiFile(const QString& path) {
    QFile file(path);
    if (!openSoundFile(file, MixerSoundDevice::kMaxMidiFileBytes)) return {};
    return file.read(file.size());
}

// A standard MIDI file opens with the header chunk "MThd"; nothing else is worth a render.
bool looksLikeMidi(const QString& path) {
    QFile file(path);
    return openSoundFile(file, MixerSoundDevice::kMaxMidiFileBytes) && file.read(4) == "MThd";
}

// Lets events run in a loop of its own until a wake of the waiters ends it (user input waits).
void waitAmong(std::vector<QEventLoop*>& waiters) {
    QEventLoop loop;
    waiters.push_back(&loop);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::erase(waiters, &loop);
}

}  // namespace

MixerSoundDevice::MixerSoundDevice() : MixerSoundDevice(QString()) { soundFontResolved_ = false; }

MixerSoundDevice::MixerSoundDevice(QString soundFontPath)
    : soundFontPath_(std::move(soundFontPath)), soundFontResolved_(true) {
    renderPool_.setMaxThreadCount(kRenderThreads);
    activeMixer = &mixer_;
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(kIdleCloseMs);
    QObject::connect(&idleTimer_, &QTimer::timeout, &receiver_, [this] { closeIfIdle(); });
}

MixerSoundDevice::~MixerSoundDevice() {
    for (const auto& render : rendering_) render->cancel();
    renderPool_.waitForDone();
    joinOutputThread();
    if (audioOpen_) {
        mixer_.setFinished(nullptr);
        activeDevice.store(nullptr);
        mixer_.close();
    }
    slots_.clear();
    midiChunks_.clear();
    waveChunks_.clear();
    silentChunk_.reset();
    activeMixer = nullptr;
    if (audioOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundDevice::prepareAudio() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Never quit: a device's own init and quit then only count up and down above this one.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSoundDevice::audioAvailable() {
    if (audioTried_) return audioOpen_;
    audioTried_ = true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (!mixer_.open(kFrequency, 2, kBufferFrames, true)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    frequency_ = mixer_.frequency();
    outputChannels_ = mixer_.channels();
    // The device keeps the 16-bit signed format it was asked for (only its rate and channels may
    // differ), so zero bytes are silence.
    silence_.assign(static_cast<std::size_t>(kSilenceFrames * outputChannels_ * bytesPerSample_),
                    0);
    silentChunk_ = Chunk(
        newMixerChunk(silence_.data(), static_cast<Uint32>(silence_.size()), false), &freeChunk);
    activeDevice.store(this);
    mixer_.setFinished(&MixerSoundDevice::onChannelFinished);
    audioOpen_ = true;
    idleTimer_.start();
    return true;
}

void MixerSoundDevice::closeIfIdle() {
    if (!outputOpen()) return;
    if (mixer_.playingCount() > 0 || !rendering_.empty() || !waiters_.empty() ||
        !renderWaiters_.empty() || anyHeldPlay()) {
        idleTimer_.start();
        return;
    }
    // Every channel is silent, so closing reports no play as finished, and no stream is read.
    for (auto& [alias, slot] : slots_) slot.stream.reset();
    output_ = Output::Closing;
    outputThreadBusy = true;
    outputThread_ = std::thread([this] {
        mixer_.close();
        QMetaObject::invokeMethod(
            &receiver_, [this] { onOutputClosed(); }, Qt::QueuedConnection);
    });
}

void MixerSoundDevice::requestOutput() {
    if (output_ != Output::Closed) return;  // open, or it will be looked at once the thread is done
    output_ = Output::Opening;
    outputThreadBusy = true;
    outputThread_ = std::thread([this] {
        // In the format it had and no other: SDL converts if the device now wants another.
        const bool opened = mixer_.open(frequency_, outputChannels_, kBufferFrames, false);
        QMetaObject::invokeMethod(
            &receiver_, [this, opened] { onOutputOpened(opened); }, Qt::QueuedConnection);
    });
}

bool MixerSoundDevice::anyHeldPlay() const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [](const auto& entry) { return entry.second.heldPlay != 0; });
}

void MixerSoundDevice::joinOutputThread() {
    if (outputThread_.joinable()) outputThread_.join();
    outputThreadBusy = false;
    for (MixerChunk* chunk : std::exchange(chunksToFree, {})) freeChunk(chunk);
}

void MixerSoundDevice::onOutputClosed() {
    joinOutputThread();
    output_ = Output::Closed;
    // A play held meanwhile opens it again.
    if (anyHeldPlay()) requestOutput();
}

void MixerSoundDevice::onOutputOpened(bool opened) {
    joinOutputThread();
    output_ = opened ? Output::Open : Output::Closed;
    for (auto& [alias, slot] : slots_) {
        const std::uint64_t serial = std::exchange(slot.heldPlay, 0);
        if (opened && serial && serials_[static_cast<std::size_t>(slot.channel)].load() == serial)
            startPlay(slot, serial);
    }
    if (opened) idleTimer_.start();
    wakeOutputWaiters();
}

void MixerSoundDevice::waitForHeldPlay(const Slot& slot, std::uint64_t serial) {
    while (slot.heldPlay == serial) {
        waitAmong(outputWaiters_);
    }
}

void MixerSoundDevice::wakeOutputWaiters() {
    for (QEventLoop* loop : outputWaiters_) loop->quit();
}

MixerSoundDevice::Slot* MixerSoundDevice::slotFor(const QString& alias) {
    auto it = slots_.find(alias);
    if (it != slots_.end()) return &it->second;
    if (nextChannel_ >= kMixerChannels) return nullptr;
    Slot& slot = slots_[alias];
    slot.channel = nextChannel_++;
    return &slot;
}

void MixerSoundDevice::open(const QString& alias, const QString& path, SoundKind kind) {
    if (!audioAvailable()) return;
    close(alias);
    Slot* slot = slotFor(alias);
    if (!slot) return;
    if (kind == SoundKind::Wave)
        slot->chunk = loadWave(path);
    else
        loadMidi(*slot, path);
}

void MixerSoundDevice::openSamples(const QString& alias, const std::vector<std::int16_t>& samples,
                                   int sampleRate, int channels) {
    if (!audioAvailable()) return;
    close(alias);
    Slot* slot = slotFor(alias);
    if (!slot || samples.empty()) return;
    slot->chunk = chunkFromWaveBytes(pcm::encodeWave(samples, sampleRate, channels));
}

MixerSoundDevice::Chunk MixerSoundDevice::chunkFromWaveBytes(const QByteArray& bytes) const {
    // SDL alone would trust the header.
    if (bytes.size() > INT_MAX) return {};
    const auto header = checkWavHeader(bytes);
    if (!header || convertedWaveBytes(*header, {frequency_, outputChannels_, bytesPerSample_}) >
                       kMaxConvertedWaveBytes)
        return {};
    MixerChunk* chunk = convertedWaveChunk(bytes, frequency_, outputChannels_);
    if (!chunk) return {};
    return {chunk, &freeChunk};
}

MixerSoundDevice::Chunk MixerSoundDevice::loadWave(const QString& path) {
    const SoundFileKey key = soundFileKey(path);
    if (const Chunk* cached = waveChunks_.find(key)) return *cached;
    QFile file(path);
    if (!openSoundFile(file, kMaxWaveFileBytes) || file.peek(4) != "RIFF") return {};
    ++waveLoads_;
    Chunk chunk = chunkFromWaveBytes(file.read(file.size()));
    // Only a sound that plays is kept, and only when it fits the budget on its own.
    if (chunk && chunk->length <= kWaveCacheBytes) waveChunks_.insert(key, chunk, chunk->length);
    return chunk;
}

void MixerSoundDevice::loadMidi(Slot& slot, const QString& path) {
    const SoundFileKey key = soundFileKey(path);
    if (const Chunk* cached = midiChunks_.find(key)) {
        slot.chunk = *cached;
        return;
    }
    for (const auto& render : rendering_) {
        if (render->key() == key) {
            slot.render = render;
            return;
        }
    }
    if (!soundFontResolved_) soundFontPath_ = defaultSoundFontPath();
    soundFontResolved_ = true;
    if (soundFontPath_.isEmpty() || !QFileInfo(soundFontPath_).isFile() || !looksLikeMidi(path))
        return;
    slot.render = startRender(key, path);
}

std::shared_ptr<MidiRender> MixerSoundDevice::startRender(const SoundFileKey& key,
                                                          const QString& path) {
    // Renders that no alias holds any more only make way: they would merely fill the cache.
    for (const auto& render : rendering_) {
        const bool held = std::any_of(slots_.begin(), slots_.end(), [&](const auto& entry) {
            const Slot& s = entry.second;
            return s.render == render || (s.stream && s.stream->render == render);
        });
        if (!held) render->cancel();
    }
    auto render = std::make_shared<MidiRender>(key, frequency_, outputChannels_);
    rendering_.push_back(render);
    ++midiRenders_;
    renderPool_.start([this, render, path, soundFont = soundFontPath_, library = midiLibrary_] {
        std::unique_ptr<MidiSynth> renderer;
        {
            std::lock_guard lock(renderersMutex_);
            if (!idleRenderers_.empty()) {
                renderer = std::move(idleRenderers_.back());
                idleRenderers_.pop_back();
            }
        }
        // Each renderer loads the soundfont once, here on a render thread (the first one loads
        // the MIDI library too); without the library the render gives nothing, and is silent.
        if (!renderer) renderer = loadMidiSynth(soundFont, library);
        render->run(renderer.get(), readMidiFile(path));
        if (renderer) {
            std::lock_guard lock(renderersMutex_);
            idleRenderers_.push_back(std::move(renderer));
        }
        QMetaObject::invokeMethod(
            &receiver_, [this, render] { renderFinished(render); }, Qt::QueuedConnection);
    });
    return render;
}

void MixerSoundDevice::renderFinished(const std::shared_ptr<MidiRender>& render) {
    std::erase(rendering_, render);
    Chunk chunk;
    if (!render->failed()) {
        // The chunk plays straight from the render's bytes, which it keeps alive.
        MixerChunk* raw = newMixerChunk(const_cast<Uint8*>(render->data()),
                                        static_cast<Uint32>(render->readable()), false);
        if (raw) {
            chunk = Chunk(raw, [render](MixerChunk* c) { freeChunk(c); });
            midiChunks_.insert(render->key(), chunk, render->readable());
        }
    }
    for (auto& [alias, slot] : slots_) {
        if (slot.render != render) continue;
        slot.render.reset();
        slot.chunk = chunk;
        // A render that gave nothing leaves the alias closed, its stream silent.
        if (!chunk) halt(slot);
    }
    wakeRenderWaiters();
}

void MixerSoundDevice::halt(Slot& slot) {
    if (outputOpen()) mixer_.halt(slot.channel);
    if (std::exchange(slot.heldPlay, 0)) wakeOutputWaiters();
    // Halting removed the channel's effect: the audio thread no longer reads the stream.
    slot.stream.reset();
}

void MixerSoundDevice::play(const QString& alias, bool wait) {
    auto it = slots_.find(alias);
    if (it == slots_.end()) return;
    if (it->second.render && wait && !waitForRender(alias)) return;
    Slot& slot = it->second;
    if (!slot.chunk && !slot.render) return;
    halt(slot);
    const std::uint64_t serial = ++serials_[static_cast<std::size_t>(slot.channel)];
    if (outputOpen()) {
        idleTimer_.start();
        startPlay(slot, serial);
    } else {
        slot.heldPlay = serial;
        requestOutput();
        if (wait) waitForHeldPlay(slot, serial);
    }
    // Only a play of a chunk that has begun, and is still this play, is waited for.
    if (!wait || !slot.chunk || !outputOpen() ||
        serials_[static_cast<std::size_t>(slot.channel)].load() != serial ||
        !mixer_.playing(slot.channel))
        return;
    waitUntilFinished(slot.channel, serial, durationMs(slot.chunk.get()) + kWaitMarginMs);
}

void MixerSoundDevice::startPlay(Slot& slot, std::uint64_t serial) {
    if (!slot.chunk) {
        if (slot.render) playStream(slot, serial);
        return;
    }
    mixer_.play(slot.channel, slot.chunk.get(), false);
}

void MixerSoundDevice::playStream(Slot& slot, std::uint64_t serial) {
    auto stream = std::make_unique<MidiStream>();
    stream->render = slot.render;
    const int channel = slot.channel;
    // Posted from the audio thread once the whole sound has been played.
    stream->onEnd = [this, channel, serial] {
        QMetaObject::invokeMethod(
            &receiver_, [this, channel, serial] { streamEnded(channel, serial); },
            Qt::QueuedConnection);
    };
    if (!mixer_.play(channel, silentChunk_.get(), true)) return;
    if (!mixer_.setEffect(channel, &MidiStream::effect, stream.get())) {
        mixer_.halt(channel);
        return;
    }
    slot.stream = std::move(stream);
}

void MixerSoundDevice::streamEnded(int channel, std::uint64_t serial) {
    if (serials_[static_cast<std::size_t>(channel)].load() != serial) return;
    for (auto& [alias, slot] : slots_)
        if (slot.channel == channel) halt(slot);
}

bool MixerSoundDevice::waitForRender(const QString& alias) {
    const std::uint64_t generation = slots_.at(alias).generation;
    while (true) {
        const Slot& slot = slots_.at(alias);
        if (slot.generation != generation) return false;
        if (!slot.render) return slot.chunk != nullptr;
        waitAmong(renderWaiters_);
    }
}

void MixerSoundDevice::wakeRenderWaiters() {
    for (QEventLoop* loop : renderWaiters_) loop->quit();
}

void MixerSoundDevice::stop(const QString& alias) {
    auto it = slots_.find(alias);
    if (it != slots_.end()) halt(it->second);
}

void MixerSoundDevice::close(const QString& alias) {
    auto it = slots_.find(alias);
    if (it == slots_.end()) return;
    Slot& slot = it->second;
    ++slot.generation;
    wakeRenderWaiters();
    if (!slot.chunk && !slot.render && !slot.stream) return;
    halt(slot);
    slot.chunk.reset();
    slot.render.reset();
}

std::size_t MixerSoundDevice::bytesReady(const QString& alias) const {
    auto it = slots_.find(alias);
    if (it == slots_.end()) return 0;
    const Slot& slot = it->second;
    if (slot.chunk) return slot.chunk->length;
    return slot.render ? slot.render->readable() : 0;
}

SoundMode MixerSoundDevice::mode(const QString& alias) const {
    auto it = slots_.find(alias);
    if (it == slots_.end() || (!it->second.chunk && !it->second.render)) return SoundMode::NotOpen;
    if (it->second.heldPlay) return SoundMode::Playing;
    return outputOpen() && mixer_.playing(it->second.channel) ? SoundMode::Playing
                                                              : SoundMode::Stopped;
}

int MixerSoundDevice::durationMs(const MixerChunk* chunk) const {
    const long long bytesPerSecond =
        static_cast<long long>(frequency_) * outputChannels_ * bytesPerSample_;
    if (bytesPerSecond <= 0) return 0;
    return static_cast<int>(static_cast<long long>(chunk->length) * 1000 / bytesPerSecond);
}

// Keeps painting and timers running but leaves user input queued until the mixer reports that
// this play of the channel has ended (or has been halted by a stop, close or a newer play).
void MixerSoundDevice::waitUntilFinished(int channel, std::uint64_t serial, int timeoutMs) {
    QEventLoop loop;
    waiters_.push_back({channel, serial, &loop});
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&loop, channel, serial, this] {
        if (outputOpen() && serials_[static_cast<std::size_t>(channel)].load() == serial)
            mixer_.halt(channel);
        loop.quit();
    });
    deadline.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::erase_if(waiters_, [&loop](const Waiter& w) { return w.loop == &loop; });
}

void MixerSoundDevice::channelFinished(int channel, std::uint64_t serial) {
    // The silence before the output closes counts from the end of the last sound.
    if (outputOpen()) idleTimer_.start();
    for (const Waiter& w : waiters_)
        if (w.channel == channel && w.serial == serial) w.loop->quit();
}

// Runs on SDL's audio thread (or inside a halt) with the audio locked: only posts.
void MixerSoundDevice::onChannelFinished(int channel) {
    MixerSoundDevice* device = activeDevice.load();
    if (!device || channel < 0 || channel >= kMixerChannels) return;
    const std::uint64_t serial = device->serials_[static_cast<std::size_t>(channel)].load();
    QMetaObject::invokeMethod(
        &device->receiver_, [device, channel, serial] { device->channelFinished(channel, serial); },
        Qt::QueuedConnection);
}
