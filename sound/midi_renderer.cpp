#include "sound/midi_renderer.h"

#include <fluidsynth.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "sound/pcm_samples.h"

namespace {

constexpr int kBlockFrames = 512;
// After the last event, notes still sound on (release) for at most this long, and the reverb
// rings a little longer than the last voice.
constexpr int kReleaseSeconds = 3;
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

std::int16_t toSample(float v) {
    const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(std::lround(scaled));
}

// Renders one block and appends it as interleaved 16-bit samples.
void renderBlock(fluid_synth_t* synth, std::vector<float>& left, std::vector<float>& right,
                 std::vector<std::int16_t>& out) {
    fluid_synth_write_float(synth, kBlockFrames, left.data(), 0, 1, right.data(), 0, 1);
    for (int i = 0; i < kBlockFrames; ++i) {
        out.push_back(toSample(left[static_cast<std::size_t>(i)]));
        out.push_back(toSample(right[static_cast<std::size_t>(i)]));
    }
}

}  // namespace

MidiRenderer::MidiRenderer(const QString& soundFontPath) {
    quietLogging();
    settings_ = new_fluid_settings();
    if (!settings_) return;
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || soundFontPath.isEmpty()) return;
    const QByteArray path = QFile::encodeName(soundFontPath);
    const int id = fluid_synth_sfload(synth_, path.constData(), 1);
    soundFontId_ = id == FLUID_FAILED ? -1 : id;
}

MidiRenderer::~MidiRenderer() {
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

std::vector<std::int16_t> MidiRenderer::render(const QByteArray& midiFile) {
    std::vector<std::int16_t> out;
    if (!ready() || midiFile.isEmpty()) return out;
    fluid_synth_system_reset(synth_);
    fluid_player_t* player = new_fluid_player(synth_);
    if (!player) return out;
    if (fluid_player_add_mem(player, midiFile.constData(), static_cast<size_t>(midiFile.size())) ==
            FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
        std::vector<float> left(kBlockFrames), right(kBlockFrames);
        const std::size_t maxSamples = std::size_t{kSampleRate} * kMaxSeconds * kChannels;
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && out.size() < maxSamples)
            renderBlock(synth_, left, right, out);
        const std::size_t releaseEnd = std::min(
            maxSamples, out.size() + std::size_t{kSampleRate} * kReleaseSeconds * kChannels);
        while (fluid_synth_get_active_voice_count(synth_) > 0 && out.size() < releaseEnd)
            renderBlock(synth_, left, right, out);
        for (int frames = 0; frames < kReverbFrames; frames += kBlockFrames)
            renderBlock(synth_, left, right, out);
    }
    fluid_player_stop(player);
    delete_fluid_player(player);
    pcm::trimSilentTail(out, kChannels, kSilenceThreshold);
    return out;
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
