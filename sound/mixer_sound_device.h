#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/channel_mixer.h"
#include "sound/sound_device.h"
#include "sound/sound_file_cache.h"

struct MixerChunk;
class MidiRender;
class MidiSynth;
struct MidiStream;
class QEventLoop;

// The sound service on SDL2's audio output (ChannelMixer). Every alias gets a mixer channel of its
// own the first time it is opened; a wave file is decoded into a chunk, and play halts the channel
// and starts the chunk from its beginning. The audio device is opened once, at the first open;
// when that fails every sound stays silent. One instance at a time: SDL's audio is process-wide.
//
// While the output is open SDL's audio thread wakes for every buffer, silence included; so after
// kIdleCloseMs of silence (nothing playing, being waited for or rendered) the output is closed,
// and the next play opens it again in the format it had, so that every sound already converted
// still fits it. Both run on a thread of their own, never the caller's: a close waits for SDL's
// thread to drain (50 ms, and up to two seconds on a sound server just after an open), an open on
// a sound server takes 2 to 25 ms. Nothing else needs the output: sounds are converted and
// rendered without it. A play while the output is not open is held (its alias reports Playing)
// and starts from its beginning once the output is open again; a synchronous play waits for that
// too, in the same local event loop as for the sound. When the output cannot be opened again the
// held plays stay silent and the next play tries again.
//
// A wave file's chunk stays cached (by path, size and modification time, like a rendered MIDI
// file) after its alias is closed, so a sound opened at every key press is read once.
//
// A MIDI file is rendered to PCM on a render thread, never on the caller's: open starts the render
// and returns, and an asynchronous play streams what has been rendered so far while the rest is
// still being made, so it sounds at once whatever the length of the file. A synchronous play waits
// for the render in the same local event loop as for the sound. Rendered files stay cached (by
// path, size and modification time) after their alias is closed, and a file already being
// rendered is not rendered twice, so a sound opened again and again is rendered once. A newer
// open, stop or close of the alias cuts a streaming play like any other; a render that finishes
// afterwards only fills the cache.
class MixerSoundDevice : public SoundDevice {
public:
    static constexpr int kMixerChannels = 16;
    // Rendered MIDI audio kept for reopening; five minutes of sound take about 53 MB.
    static constexpr std::size_t kMidiCacheBytes = std::size_t{64} << 20;
    // Converted wave sounds kept for reopening: a key click or a chime is opened again at every
    // press, and reading and converting it each time kept the caller about a millisecond. A
    // sound larger than this once converted (about a minute and a half of CD-quality stereo) is
    // read anew at every open instead.
    static constexpr std::size_t kWaveCacheBytes = std::size_t{16} << 20;
    // Sound files larger than these are refused unread, as silence. A wave file of 64 MiB holds
    // over six minutes of 44.1 kHz 16-bit stereo, a MIDI file of 4 MiB hours of music; the
    // longest jingle of the device is well under a minute.
    static constexpr qint64 kMaxWaveFileBytes = qint64{64} << 20;
    static constexpr qint64 kMaxMidiFileBytes = qint64{4} << 20;
    // A wave whose samples would take more than this once converted to the device's format is
    // refused too, as silence, before the mixer loads it: the same six minutes and a bit as the
    // largest file of CD-quality stereo, whatever the file's own format (an 8 kHz mono 8-bit
    // file under 64 MiB would otherwise grow to about 1.4 GiB).
    static constexpr qint64 kMaxConvertedWaveBytes = qint64{64} << 20;
    // Render threads at most; more renders wait their turn.
    static constexpr int kRenderThreads = 8;
    // Silence after which the audio output is closed.
    static constexpr int kIdleCloseMs = 10000;

    MixerSoundDevice();
    // With a soundfont of its own (empty: MIDI files stay silent).
    explicit MixerSoundDevice(QString soundFontPath);
    ~MixerSoundDevice() override;
    MixerSoundDevice(const MixerSoundDevice&) = delete;
    MixerSoundDevice& operator=(const MixerSoundDevice&) = delete;

    void open(const QString& alias, const QString& path, SoundKind kind) override;
    void openSamples(const QString& alias, const std::vector<std::int16_t>& samples, int sampleRate,
                     int channels) override;
    void play(const QString& alias, bool wait) override;
    void stop(const QString& alias) override;
    void close(const QString& alias) override;
    SoundMode mode(const QString& alias) const override;
    bool available() override { return audioAvailable(); }

    // Opens the audio device if that was not tried yet; false when there is none.
    bool audioAvailable();
    // Whether the audio output is open now (it is closed while idle).
    bool outputOpen() const { return audioOpen_ && output_ == Output::Open; }
    // Whether a play waits for the output to open.
    bool anyHeldPlay() const;
    // Whether it is closed and no longer closing (nor opening again).
    bool outputClosed() const { return audioOpen_ && output_ == Output::Closed; }
    // For tests: the silence after which the output closes.
    void setIdleCloseMs(int ms) { idleTimer_.setInterval(ms); }
    // For tests: the MIDI library by another name (one that is missing, say).
    void setMidiLibrary(const QString& name) { midiLibrary_ = name; }
    // Readies SDL's audio subsystem for the process's life, opening no output (no device may
    // exist yet, nor any other SDL call run meanwhile).
    static void prepareAudio();
    // How many times a MIDI file has been rendered (or begun to be) so far.
    int midiRenderCount() const { return midiRenders_; }
    // How many times a wave file has been read and converted so far.
    int waveLoadCount() const { return waveLoads_; }
    // How many MIDI renders are still under way (their results not yet taken in).
    int midiRendersUnderWay() const { return static_cast<int>(rendering_.size()); }
    // How many bytes of the sound an alias holds are ready to be heard (a MIDI file being
    // rendered counts what has been rendered so far).
    std::size_t bytesReady(const QString& alias) const;

private:
    // Chunks are shared: a cached MIDI chunk may sit in the cache and in several slots at once.
    using Chunk = std::shared_ptr<MixerChunk>;
    struct Slot {
        int channel = -1;
        // The sound ready to play.
        Chunk chunk;
        // A MIDI file still being rendered, while there is no chunk yet.
        std::shared_ptr<MidiRender> render;
        // The play of a render on the channel, its effect's data.
        std::unique_ptr<MidiStream> stream;
        // Counts opens and closes, so a wait can tell that its sound was replaced meanwhile.
        std::uint64_t generation = 0;
        // The serial of a play held until the output is open again; 0 for none.
        std::uint64_t heldPlay = 0;
    };
    // The audio output once it was first opened: it closes when idle, on the output thread, and
    // opens again there.
    enum class Output { Open, Closing, Closed, Opening };
    struct Waiter {
        int channel;
        std::uint64_t serial;
        QEventLoop* loop;
    };

    void closeIfIdle();
    // Opens the output again on the output thread unless it is open or on its way.
    void requestOutput();
    // On the GUI thread once the output thread has closed or opened the output.
    void onOutputClosed();
    void onOutputOpened(bool opened);
    void joinOutputThread();
    // Starts a play of the slot's sound on its channel, the output open.
    void startPlay(Slot& slot, std::uint64_t serial);
    // Waits in the local event loop until the held play has started or been given up.
    void waitForHeldPlay(const Slot& slot, std::uint64_t serial);
    void wakeOutputWaiters();
    Slot* slotFor(const QString& alias);
    // The chunk of this version of a wave file, from the cache or read and converted now.
    Chunk loadWave(const QString& path);
    // The mixer's chunk of a wave file's bytes; none when the header or the size is refused.
    Chunk chunkFromWaveBytes(const QByteArray& bytes) const;
    // A cached chunk, or a render under way (shared or started now), into the slot.
    void loadMidi(Slot& slot, const QString& path);
    std::shared_ptr<MidiRender> startRender(const SoundFileKey& key, const QString& path);
    void renderFinished(const std::shared_ptr<MidiRender>& render);
    // Halts the slot's channel and lets its stream go.
    void halt(Slot& slot);
    void playStream(Slot& slot, std::uint64_t serial);
    void streamEnded(int channel, std::uint64_t serial);
    // Waits in the local event loop until the slot's render has finished or the slot was
    // opened or closed again; true when the slot then holds the rendered chunk.
    bool waitForRender(const QString& alias);
    void wakeRenderWaiters();
    int durationMs(const MixerChunk* chunk) const;
    void waitUntilFinished(int channel, std::uint64_t serial, int timeoutMs);
    void channelFinished(int channel, std::uint64_t serial);
    static void onChannelFinished(int channel);

    // Declared first, so that it outlives every chunk the members below hold.
    ChannelMixer mixer_;
    QString soundFontPath_;
    QString midiLibrary_;
    bool soundFontResolved_ = false;
    SoundFileCache<Chunk> midiChunks_{kMidiCacheBytes};
    SoundFileCache<Chunk> waveChunks_{kWaveCacheBytes};
    int waveLoads_ = 0;
    // Renders under way, whether or not an alias still holds them.
    std::vector<std::shared_ptr<MidiRender>> rendering_;
    // Renderers not in use; each carries the soundfont, loaded once when it was made.
    std::vector<std::unique_ptr<MidiSynth>> idleRenderers_;
    std::mutex renderersMutex_;
    QThreadPool renderPool_;
    std::vector<QEventLoop*> renderWaiters_;
    int midiRenders_ = 0;
    bool audioTried_ = false;
    bool audioOpen_ = false;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerSample_ = 2;
    // A short silent chunk in the device's format, looped under a streaming play.
    std::vector<std::uint8_t> silence_;
    Chunk silentChunk_;
    std::map<QString, Slot> slots_;
    int nextChannel_ = 0;
    // Counts the plays of each mixer channel; a finished report names the play it ends.
    std::array<std::atomic<std::uint64_t>, kMixerChannels> serials_{};
    std::vector<Waiter> waiters_;
    Output output_ = Output::Open;
    std::thread outputThread_;
    std::vector<QEventLoop*> outputWaiters_;
    QTimer idleTimer_;
    // Lives on the GUI thread and receives the reports posted from SDL's audio thread and from
    // the render threads.
    QObject receiver_;
};
