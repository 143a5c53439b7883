#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

// Renders standard MIDI files to PCM with FluidSynth. The soundfont is loaded once, when the
// renderer is made, and serves every file rendered afterwards.
class MidiRenderer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    // Longest sound rendered; a longer (or endless, damaged) file is cut here.
    static constexpr int kMaxSeconds = 300;

    explicit MidiRenderer(const QString& soundFontPath);
    ~MidiRenderer();
    MidiRenderer(const MidiRenderer&) = delete;
    MidiRenderer& operator=(const MidiRenderer&) = delete;

    // False when the soundfont could not be loaded; every render is then empty.
    bool ready() const { return soundFontId_ >= 0; }
    // Interleaved stereo 16-bit samples at kSampleRate, the silent tail trimmed; empty when the
    // file is not a playable MIDI file.
    std::vector<std::int16_t> render(const QByteArray& midiFile);

    // Takes each block of interleaved samples as soon as it is rendered; false stops the render.
    using BlockSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;
    // Renders block by block into the sink, silent tail included. Returns the number of frames
    // before that tail (what render keeps), or -1 when the file is not a playable MIDI file or
    // the sink stopped the render.
    std::int64_t renderTo(const QByteArray& midiFile, const BlockSink& sink);

private:
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    int soundFontId_ = -1;
};

// The General MIDI soundfont: beside the executable in soundfonts/, else the system's TimGM6mb.
// Empty when none is found.
QString defaultSoundFontPath();
