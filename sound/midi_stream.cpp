/*
 * Renders a MIDI file into one buffer while playback may already be reading it. MidiRender::run
 * takes blocks from the synthesizer, converts them to the device's format if needed, and publishes
 * the byte count after each append. MidiStream::effect copies what is readable into the output,
 * fills the rest with silence, and reports the end once. The two sides share the buffer through
 * the published count and the finished flag, so bytes must be written before either is stored.
 */
#include "sound/midi_stream.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "sound/midi_synth.h"

// SDL's converter from the renderer's 44100 Hz stereo to the device's rate and channels.
struct MidiRender::Conversion {
    SDL_AudioStream* stream = nullptr;
    ~Conversion() {
        if (stream) SDL_FreeAudioStream(stream);
    }
};

namespace {

// The renderer's frames at most (its longest sound, the release and the reverb), with a margin.
constexpr std::size_t kMaxRendererFrames =
    std::size_t{MidiSynth::kSampleRate} * (MidiSynth::kMaxSeconds + 2);

}  // namespace

MidiRender::MidiRender(SoundFileKey key, int frequency, int channels)
    : key_(std::move(key)), frequency_(frequency), channels_(std::max(1, channels)) {
    const std::size_t frames = kMaxRendererFrames *
                                   static_cast<std::size_t>(std::max(frequency_, 1)) /
                                   MidiSynth::kSampleRate +
                               4096;
    // The full size is reserved up front because the buffer must never move while a reader copies
    // from it.
    capacity_ = frames * static_cast<std::size_t>(channels_) * sizeof(std::int16_t);
    // Not value-initialised: the pages are only touched as the render fills them.
    buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_);
    if (frequency_ != MidiSynth::kSampleRate || channels_ != MidiSynth::kChannels) {
        conversion_ = std::make_unique<Conversion>();
        conversion_->stream =
            SDL_NewAudioStream(AUDIO_S16SYS, MidiSynth::kChannels, MidiSynth::kSampleRate,
                               AUDIO_S16SYS, static_cast<Uint8>(channels_), frequency_);
    }
}

MidiRender::~MidiRender() = default;

void MidiRender::append(const std::int16_t* samples, std::size_t count) {
    const auto write = [this](const void* bytes, std::size_t size) {
        // Whatever exceeds the capacity is dropped, not written past the end.
        size = std::min(size, capacity_ - written_);
        std::memcpy(buffer_.get() + written_, bytes, size);
        written_ += size;
    };
    if (!conversion_) {
        write(samples, count * sizeof(std::int16_t));
    } else if (conversion_->stream) {
        SDL_AudioStreamPut(conversion_->stream, samples,
                           static_cast<int>(count * sizeof(std::int16_t)));
        std::int16_t converted[4096];
        int got = 0;
        while ((got = SDL_AudioStreamGet(conversion_->stream, converted, sizeof converted)) > 0)
            write(converted, static_cast<std::size_t>(got));
    }
    // The release store pairs with the acquire load in readable(): a reader that sees this count
    // also sees the bytes below it.
    published_.store(written_, std::memory_order_release);
}

void MidiRender::run(MidiSynth* synth, const QByteArray& file) {
    const std::int64_t frames =
        !synth ? -1 : synth->renderTo(file, [this](const std::int16_t* samples, std::size_t count) {
            // Cancelling takes effect at the next block; returning false makes renderTo give up
            // with -1.
            if (cancelled_.load()) return false;
            append(samples, count);
            return true;
        });
    if (conversion_ && conversion_->stream) {
        // The converter holds back some input for resampling. Flushing releases it, and the empty
        // append collects and publishes it.
        SDL_AudioStreamFlush(conversion_->stream);
        append(nullptr, 0);
    }
    failed_ = frames <= 0 || (conversion_ && !conversion_->stream);
    if (!failed_) {
        // The sound ends where the renderer found the silent tail, in the device's frames.
        const std::size_t frameBytes = static_cast<std::size_t>(channels_) * sizeof(std::int16_t);
        // One second, 44100 frames, becomes 22050 frames on a 22050 Hz device, which in stereo is
        // 88200 bytes.
        const std::size_t deviceFrames = static_cast<std::size_t>(frames) *
                                         static_cast<std::size_t>(frequency_) /
                                         MidiSynth::kSampleRate;
        end_ = std::min(written_, deviceFrames * frameBytes);
    }
    // Stored last, since readable() consults failed_ and end_ as soon as the render counts as
    // finished.
    finished_.store(true, std::memory_order_release);
}

std::size_t MidiRender::readable() const {
    if (finished()) return failed_ ? 0 : end_;
    return published_.load(std::memory_order_acquire);
}

void MidiStream::effect(int, void* stream, int length, void* self) {
    auto* s = static_cast<MidiStream*>(self);
    auto* out = static_cast<std::uint8_t*>(stream);
    const auto wanted = static_cast<std::size_t>(std::max(length, 0));
    // The flag is read before the size. The other way round, a render finishing in between would
    // pair a partial size with a finished state and end the sound early.
    const bool finished = s->render->finished();
    const std::size_t readable = s->render->readable();
    // The trimmed end can lie before bytes already played, so the position may exceed the readable
    // size; the comparison avoids an unsigned wrap-around.
    const std::size_t n = readable > s->position ? std::min(wanted, readable - s->position) : 0;
    if (n > 0) std::memcpy(out, s->render->data() + s->position, n);
    // Not yet rendered (or past the end): silence.
    std::memset(out + n, 0, wanted - n);
    s->position += n;
    // A failed render has nothing readable, so it ends on the first call that sees it finished.
    if (finished && s->position >= readable && !s->ended) {
        s->ended = true;
        if (s->onEnd) s->onEnd();
    }
}
