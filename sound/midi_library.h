#pragma once

// The MIDI library FareUnitMidi: MIDI files rendered through FluidSynth, a shared library of its
// own beside the mixer library, loaded by path on a render thread at the first MIDI file.

#include <QtGlobal>

#if defined(FAREUNIT_MIDI_BUILD)
#define FAREUNIT_MIDI_API Q_DECL_EXPORT
#else
#define FAREUNIT_MIDI_API Q_DECL_IMPORT
#endif

class MidiSynth;
class QString;

// The entry point the mixer resolves by name: a new synthesizer on this soundfont (its loading
// done), owned by the caller.
extern "C" FAREUNIT_MIDI_API MidiSynth* fareunitCreateMidiSynth(const QString& soundFontPath);
inline constexpr char kMidiLibraryEntry[] = "fareunitCreateMidiSynth";
inline constexpr char kMidiLibraryName[] = "FareUnitMidi";
