#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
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

private:
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    int soundFontId_ = -1;
};

// The General MIDI soundfont: beside the executable in soundfonts/, else the system's TimGM6mb.
// Empty when none is found.
QString defaultSoundFontPath();
