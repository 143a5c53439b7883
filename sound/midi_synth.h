#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// A synthesizer that renders standard MIDI files to PCM: FluidSynth's, in the MIDI library
// FareUnitMidi (midi_renderer.h), which the mixer loads on a render thread at the first MIDI file,
// so that FluidSynth and what it needs are not loaded before a MIDI file is played.
class MidiSynth {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    // Longest sound rendered; a longer (or endless, damaged) file is cut here.
    static constexpr int kMaxSeconds = 300;

    virtual ~MidiSynth() = default;

    // Takes each block of interleaved samples as soon as it is rendered; false stops the render.
    using BlockSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;
    // Renders block by block into the sink, silent tail included, as interleaved stereo 16-bit
    // samples at kSampleRate. Returns the number of frames before that tail, or -1 when the file
    // is not a playable MIDI file, the soundfont could not be loaded or the sink stopped the
    // render.
    virtual std::int64_t renderTo(const QByteArray& midiFile, const BlockSink& sink) = 0;
};

// A synthesizer on this soundfont from the MIDI library (by its name, FareUnitMidi unless a test
// names another), loaded now if it was not yet: beside the mixer library, else by its name alone;
// null when the library cannot be loaded, and every MIDI file is then silent. Any thread.
std::unique_ptr<MidiSynth> loadMidiSynth(const QString& soundFontPath,
                                         const QString& library = QString());

// The General MIDI soundfont: beside the executable in soundfonts/, else the system's TimGM6mb.
// Empty when none is found.
QString defaultSoundFontPath();
