#pragma once

// The mixer library FareUnitMixer: the sound device on SDL2, its MIDI through the MIDI library,
// a shared library of its own beside the executable. The sound module loads it at the first
// sound, so that SDL2 and its audio back-ends are not loaded at start.

#include <QtGlobal>

#if defined(FAREUNIT_MIXER_BUILD)
#define FAREUNIT_MIXER_API Q_DECL_EXPORT
#else
#define FAREUNIT_MIXER_API Q_DECL_IMPORT
#endif

class SoundDevice;

// The entry point the loader resolves by name: a new mixer sound device on the default
// soundfont, owned by the caller.
extern "C" FAREUNIT_MIXER_API SoundDevice* fareunitCreateMixerSoundDevice();
inline constexpr char kMixerLibraryEntry[] = "fareunitCreateMixerSoundDevice";
// Readies SDL's audio subsystem (its driver, and the D-Bus and sound server connections it makes)
// without opening an audio output, so that no thread runs yet; it stays ready for the process's
// life. Called on a loading worker before any device is made.
extern "C" FAREUNIT_MIXER_API void fareunitPrepareMixerAudio();
inline constexpr char kMixerLibraryPrepare[] = "fareunitPrepareMixerAudio";
inline constexpr char kMixerLibraryName[] = "FareUnitMixer";
