/*
 * Renders MIDI files held in memory to 16-bit stereo through one FluidSynth synthesizer, which
 * keeps its soundfont between files. renderTo makes a player for each file, pulls fixed-size
 * blocks and passes them to the sink, first while the player runs, then while voices release, then
 * for the reverb. It returns the length without the silent tail, which render uses to trim the
 * blocks it collected.
 */
#include "sound/midi_renderer.h"

#include <fluidsynth.h>

#include <QFile>
#include <algorithm>
#include <cmath>

#include "sound/pcm_samples.h"

namespace {

constexpr int kBlockFrames = 512;
// After the last event, notes still sound on (release) for at most this long, and the reverb
// rings a little longer than the last voice.
constexpr int kReleaseSeconds = 3;
// A quarter of a second is 11025 frames at 44100 Hz; whole blocks of 512 make that 22 blocks, or
// 11264 frames.
constexpr int kReverbFrames = MidiRenderer::kSampleRate / 4;
// Below this magnitude (about -72 dB) the tail counts as silence.
constexpr int kSilenceThreshold = 8;
constexpr double kGain = 0.5;

void quietLogging() {
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

// Clamping first keeps loud passages from overflowing 16 bits: 1.5 becomes 32767 and -1.5 becomes
// -32767.
std::int16_t toSample(float v) {
    const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(std::lround(scaled));
}

}  // namespace

MidiRenderer::MidiRenderer(const QString& soundFontPath) {
    quietLogging();
    settings_ = new_fluid_settings();
    if (!settings_) return;
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    // The player's clock follows the samples rendered, not real time, so a file can render faster
    // than it plays and its events still fall on the right frames.
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || soundFontPath.isEmpty()) return;
    const QByteArray path = QFile::encodeName(soundFontPath);
    const int id = fluid_synth_sfload(synth_, path.constData(), 1);
    soundFontId_ = id == FLUID_FAILED ? -1 : id;
}

MidiRenderer::~MidiRenderer() {
    // The synthesizer was built from the settings, so it goes first.
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

std::vector<std::int16_t> MidiRenderer::render(const QByteArray& midiFile) {
    std::vector<std::int16_t> out;
    const std::int64_t frames =
        renderTo(midiFile, [&out](const std::int16_t* samples, std::size_t count) {
            out.insert(out.end(), samples, samples + count);
            return true;
        });
    if (frames < 0) return {};
    // The sink received whole blocks, silent tail included; this cuts them back to the last
    // audible frame.
    out.resize(static_cast<std::size_t>(frames) * kChannels);
    return out;
}

std::int64_t MidiRenderer::renderTo(const QByteArray& midiFile, const BlockSink& sink) {
    if (!ready() || midiFile.isEmpty()) return -1;
    // The synthesizer is reused, so notes and controller settings left by the previous file must
    // not carry into this one.
    fluid_synth_system_reset(synth_);
    fluid_player_t* player = new_fluid_player(synth_);
    if (!player) return -1;
    std::int64_t frames = 0;
    std::int64_t soundFrames = 0;  // frames up to the last one above the silence threshold
    bool stopped = false;
    std::vector<float> left(kBlockFrames), right(kBlockFrames);
    std::vector<std::int16_t> block(std::size_t{kBlockFrames} * kChannels);
    const auto renderBlock = [&] {
        fluid_synth_write_float(synth_, kBlockFrames, left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < kBlockFrames; ++i) {
            block[2 * i] = toSample(left[i]);
            block[2 * i + 1] = toSample(right[i]);
            // Either channel being audible counts. With 1024 frames already done, a loud frame at
            // i = 10 sets the length to 1035.
            if (pcm::peak(&block[2 * i], 2) > kSilenceThreshold)
                soundFrames = frames + static_cast<std::int64_t>(i) + 1;
        }
        frames += kBlockFrames;
        stopped = !sink(block.data(), block.size());
        return !stopped;
    };
    const bool played = fluid_player_add_mem(player, midiFile.constData(),
                                             static_cast<size_t>(midiFile.size())) == FLUID_OK &&
                        fluid_player_play(player) == FLUID_OK;
    if (played) {
        const std::int64_t maxFrames = std::int64_t{kSampleRate} * kMaxSeconds;
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < maxFrames &&
               renderBlock()) {
        }
        // Notes that never end stop here: the release phase is bounded both by its own seconds and
        // by the overall limit.
        const std::int64_t releaseEnd =
            std::min(maxFrames, frames + std::int64_t{kSampleRate} * kReleaseSeconds);
        while (!stopped && fluid_synth_get_active_voice_count(synth_) > 0 && frames < releaseEnd &&
               renderBlock()) {
        }
        for (int f = 0; !stopped && f < kReverbFrames; f += kBlockFrames) renderBlock();
    }
    fluid_player_stop(player);
    delete_fluid_player(player);
    // A file that rendered nothing but silence is reported like an unplayable one, and so is a
    // render the sink stopped.
    if (!played || stopped || soundFrames == 0) return -1;
    return soundFrames;
}
