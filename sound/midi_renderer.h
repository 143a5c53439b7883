#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "sound/midi_synth.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

// Renders standard MIDI files to PCM with FluidSynth, in the MIDI library. The soundfont is loaded
// once, when the renderer is made, and serves every file rendered afterwards.
class MidiRenderer : public MidiSynth {
public:
    explicit MidiRenderer(const QString& soundFontPath);
    ~MidiRenderer() override;
    MidiRenderer(const MidiRenderer&) = delete;
    MidiRenderer& operator=(const MidiRenderer&) = delete;

    // False when the soundfont could not be loaded; every render is then empty.
    bool ready() const { return soundFontId_ >= 0; }
    // Interleaved stereo 16-bit samples at kSampleRate, the silent tail trimmed; empty when the
    // file is not a playable MIDI file.
    std::vector<std::int16_t> render(const QByteArray& midiFile);

    std::int64_t renderTo(const QByteArray& midiFile, const BlockSink& sink) override;

private:
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    int soundFontId_ = -1;
};
