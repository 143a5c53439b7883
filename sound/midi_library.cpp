/*
 * Hands callers a new MidiRenderer as a MidiSynth, loaded with their soundfont.
 */
#include "sound/midi_library.h"

#include "sound/midi_renderer.h"

MidiSynth* fareunitCreateMidiSynth(const QString& soundFontPath) {
    return new MidiRenderer(soundFontPath);
}
