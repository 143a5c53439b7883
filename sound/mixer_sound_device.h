#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "sound/sound_device.h"
#include "sound/sound_file_cache.h"

struct Mix_Chunk;
class MidiRenderer;
class QEventLoop;

// The sound service on SDL2_mixer. Every alias gets a mixer channel of its own the first time it is
// opened; a wave file is decoded into a chunk, a MIDI file is rendered to PCM and kept as a chunk,
// and play halts the channel and starts the chunk from its beginning. Rendered MIDI files stay
// cached (by path, size and modification time) after their alias is closed, so a sound opened
// again and again is rendered once. The audio device is
// opened once, at the first open; when that fails every sound stays silent.
// One instance at a time: SDL_mixer is process-wide.
class MixerSoundDevice : public SoundDevice {
public:
    static constexpr int kMixerChannels = 16;
    // Rendered MIDI audio kept for reopening; five minutes of sound take about 53 MB.
    static constexpr std::size_t kMidiCacheBytes = std::size_t{64} << 20;

    MixerSoundDevice();
    // With a soundfont of its own (empty: MIDI files stay silent).
    explicit MixerSoundDevice(QString soundFontPath);
    ~MixerSoundDevice() override;
    MixerSoundDevice(const MixerSoundDevice&) = delete;
    MixerSoundDevice& operator=(const MixerSoundDevice&) = delete;

    void open(const QString& alias, const QString& path, SoundKind kind) override;
    void play(const QString& alias, bool wait) override;
    void stop(const QString& alias) override;
    void close(const QString& alias) override;
    SoundMode mode(const QString& alias) const override;

    // Opens the audio device if that was not tried yet; false when there is none.
    bool audioAvailable();
    // How many times a MIDI file has been rendered so far.
    int midiRenderCount() const { return midiRenders_; }

private:
    // Chunks are shared: a cached MIDI chunk may sit in the cache and in several slots at once.
    using Chunk = std::shared_ptr<Mix_Chunk>;
    struct Slot {
        int channel = -1;
        Chunk chunk;
    };
    struct Waiter {
        int channel;
        std::uint64_t serial;
        QEventLoop* loop;
    };

    Slot* slotFor(const QString& alias);
    Chunk loadWave(const QString& path) const;
    Chunk loadMidi(const QString& path);
    int durationMs(const Mix_Chunk* chunk) const;
    void waitUntilFinished(int channel, std::uint64_t serial, int timeoutMs);
    void channelFinished(int channel, std::uint64_t serial);
    static void onChannelFinished(int channel);

    QString soundFontPath_;
    bool soundFontResolved_ = false;
    std::unique_ptr<MidiRenderer> midi_;
    SoundFileCache<Chunk> midiChunks_{kMidiCacheBytes};
    int midiRenders_ = 0;
    bool audioTried_ = false;
    bool audioOpen_ = false;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerSample_ = 2;
    std::map<QString, Slot> slots_;
    int nextChannel_ = 0;
    // Counts the plays of each mixer channel; a finished report names the play it ends.
    std::array<std::atomic<std::uint64_t>, kMixerChannels> serials_{};
    std::vector<Waiter> waiters_;
    // Lives on the GUI thread and receives the finished reports posted from SDL's audio thread.
    QObject receiver_;
};
