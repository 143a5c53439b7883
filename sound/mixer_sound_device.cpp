#include "sound/mixer_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QEventLoop>
#include <QFile>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "platform/le_codec.h"
#include "sound/midi_renderer.h"
#include "sound/pcm_samples.h"

namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;
// A synchronous play gives up waiting this long after the sound should have ended, in case the
// audio device stopped consuming samples (unplugged) and the mixer never reports the end.
constexpr int kWaitMarginMs = 1000;

std::atomic<MixerSoundDevice*> activeDevice{nullptr};

// Only RIFF WAVE files are wave audio; SDL_mixer alone would also take Ogg, MP3, MIDI and more.
// The file opens with "RIFF", the size of what follows, and "WAVE".
bool isRiffWave(QByteArrayView bytes) {
    LeReader in(bytes);
    return in.bytes(4) == "RIFF" && in.skip(4) && in.bytes(4) == "WAVE";
}

// Opens a sound file for reading; false when it cannot be read or is larger than the mixer takes
// from memory (its sizes are ints), so a huge file is never read for nothing.
bool openSoundFile(QFile& file) { return file.open(QIODevice::ReadOnly) && file.size() <= INT_MAX; }

QByteArray readSoundFile(const QString& path) {
    QFile file(path);
    if (!openSoundFile(file)) return {};
    return file.read(file.size());
}

std::shared_ptr<Mix_Chunk> chunkFromWaveBytes(const QByteArray& bytes) {
    if (!isRiffWave(bytes) || bytes.size() > INT_MAX) return {};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!rw) return {};
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return {};
    return {chunk, &Mix_FreeChunk};
}

}  // namespace

MixerSoundDevice::MixerSoundDevice() = default;

MixerSoundDevice::MixerSoundDevice(QString soundFontPath)
    : soundFontPath_(std::move(soundFontPath)), soundFontResolved_(true) {}

MixerSoundDevice::~MixerSoundDevice() {
    if (!audioOpen_) return;
    Mix_ChannelFinished(nullptr);
    activeDevice.store(nullptr);
    Mix_HaltChannel(-1);
    slots_.clear();
    midiChunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSoundDevice::audioAvailable() {
    if (audioTried_) return audioOpen_;
    audioTried_ = true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &outputChannels_);
    bytesPerSample_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
    Mix_AllocateChannels(kMixerChannels);
    activeDevice.store(this);
    Mix_ChannelFinished(&MixerSoundDevice::onChannelFinished);
    audioOpen_ = true;
    return true;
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
    slot->chunk = kind == SoundKind::Wave ? loadWave(path) : loadMidi(path);
}

MixerSoundDevice::Chunk MixerSoundDevice::loadWave(const QString& path) const {
    QFile file(path);
    if (!openSoundFile(file) || !isRiffWave(file.peek(12))) return {};
    return chunkFromWaveBytes(file.read(file.size()));
}

MixerSoundDevice::Chunk MixerSoundDevice::loadMidi(const QString& path) {
    const SoundFileKey key = soundFileKey(path);
    if (const Chunk* cached = midiChunks_.find(key)) return *cached;
    if (!midi_) {
        if (!soundFontResolved_) soundFontPath_ = defaultSoundFontPath();
        soundFontResolved_ = true;
        midi_ = std::make_unique<MidiRenderer>(soundFontPath_);
    }
    const QByteArray file = readSoundFile(path);
    if (file.isEmpty() || !midi_->ready()) return {};
    ++midiRenders_;
    const std::vector<std::int16_t> samples = midi_->render(file);
    if (samples.empty()) return {};
    Chunk chunk = chunkFromWaveBytes(
        pcm::encodeWave(samples, MidiRenderer::kSampleRate, MidiRenderer::kChannels));
    if (chunk) midiChunks_.insert(key, chunk, chunk->alen);
    return chunk;
}

void MixerSoundDevice::play(const QString& alias, bool wait) {
    auto it = slots_.find(alias);
    if (it == slots_.end() || !it->second.chunk) return;
    const Slot& slot = it->second;
    Mix_HaltChannel(slot.channel);
    const std::uint64_t serial = ++serials_[static_cast<std::size_t>(slot.channel)];
    if (Mix_PlayChannel(slot.channel, slot.chunk.get(), 0) < 0) return;
    if (wait) waitUntilFinished(slot.channel, serial, durationMs(slot.chunk.get()) + kWaitMarginMs);
}

void MixerSoundDevice::stop(const QString& alias) {
    auto it = slots_.find(alias);
    if (it != slots_.end()) Mix_HaltChannel(it->second.channel);
}

void MixerSoundDevice::close(const QString& alias) {
    auto it = slots_.find(alias);
    if (it == slots_.end() || !it->second.chunk) return;
    Mix_HaltChannel(it->second.channel);
    it->second.chunk.reset();
}

SoundMode MixerSoundDevice::mode(const QString& alias) const {
    auto it = slots_.find(alias);
    if (it == slots_.end() || !it->second.chunk) return SoundMode::NotOpen;
    return Mix_Playing(it->second.channel) ? SoundMode::Playing : SoundMode::Stopped;
}

int MixerSoundDevice::durationMs(const Mix_Chunk* chunk) const {
    const long long bytesPerSecond =
        static_cast<long long>(frequency_) * outputChannels_ * bytesPerSample_;
    if (bytesPerSecond <= 0) return 0;
    return static_cast<int>(static_cast<long long>(chunk->alen) * 1000 / bytesPerSecond);
}

// Keeps painting and timers running but leaves user input queued until the mixer reports that
// this play of the channel has ended (or has been halted by a stop, close or a newer play).
void MixerSoundDevice::waitUntilFinished(int channel, std::uint64_t serial, int timeoutMs) {
    QEventLoop loop;
    waiters_.push_back({channel, serial, &loop});
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&loop, channel, serial, this] {
        if (serials_[static_cast<std::size_t>(channel)].load() == serial) Mix_HaltChannel(channel);
        loop.quit();
    });
    deadline.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::erase_if(waiters_, [&loop](const Waiter& w) { return w.loop == &loop; });
}

void MixerSoundDevice::channelFinished(int channel, std::uint64_t serial) {
    for (const Waiter& w : waiters_)
        if (w.channel == channel && w.serial == serial) w.loop->quit();
}

// Runs on SDL's audio thread (or inside Mix_HaltChannel) with the audio locked: only posts.
void MixerSoundDevice::onChannelFinished(int channel) {
    MixerSoundDevice* device = activeDevice.load();
    if (!device || channel < 0 || channel >= kMixerChannels) return;
    const std::uint64_t serial = device->serials_[static_cast<std::size_t>(channel)].load();
    QMetaObject::invokeMethod(
        &device->receiver_, [device, channel, serial] { device->channelFinished(channel, serial); },
        Qt::QueuedConnection);
}
