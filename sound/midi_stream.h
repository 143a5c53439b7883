#pragma once

#include <QByteArray>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "sound/sound_file_cache.h"

class MidiSynth;

// One MIDI file rendered into the audio device's own format (16-bit, native byte order) by a
// render thread while a mixer channel may already be playing what is there. The bytes go into one
// buffer reserved up front for the longest sound the renderer makes (untouched pages cost no
// memory), so they never move: the render thread writes past the published end and publishes,
// the audio thread reads below it, and neither waits for the other.
class MidiRender {
public:
    MidiRender(SoundFileKey key, int frequency, int channels);
    ~MidiRender();
    MidiRender(const MidiRender&) = delete;
    MidiRender& operator=(const MidiRender&) = delete;

    const SoundFileKey& key() const { return key_; }

    // On a render thread: renders the file, publishing block by block; then finished (as failed
    // without a synthesizer).
    void run(MidiSynth* synth, const QByteArray& file);
    // Asks the render to stop at its next block; it then finishes as failed.
    void cancel() { cancelled_.store(true); }

    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Whether the render gave no sound (not a playable file, or cancelled); once finished.
    bool failed() const { return failed_; }
    // The bytes that may be played now: all rendered so far, and once finished the sound up to
    // where its silent tail begins.
    std::size_t readable() const;
    const std::uint8_t* data() const { return buffer_.get(); }

private:
    void append(const std::int16_t* samples, std::size_t count);

    SoundFileKey key_;
    int frequency_;
    int channels_;
    std::size_t capacity_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t written_ = 0;  // render thread only
    std::atomic<std::size_t> published_{0};
    std::size_t end_ = 0;  // set before finished_
    bool failed_ = false;  // set before finished_
    std::atomic<bool> finished_{false};
    std::atomic<bool> cancelled_{false};
    // Converts to the device's rate and channels when they differ from the renderer's.
    struct Conversion;
    std::unique_ptr<Conversion> conversion_;
};

// Plays a render on one mixer channel: registered as the channel's effect over a silent chunk
// that loops, it writes the rendered bytes in place of the silence, as far as they are there,
// and once all of the sound has been played calls onEnd (on the audio thread; it must only post).
struct MidiStream {
    std::shared_ptr<MidiRender> render;
    std::function<void()> onEnd;
    std::size_t position = 0;
    bool ended = false;

    // ChannelMixer::Effect
    static void effect(int channel, void* stream, int length, void* self);
};
