#pragma once

#include <QByteArray>

// Sounds made by code: the bundled examples and the fixtures of the tests and benchmarks.
namespace sampleSounds {

// A two-tone "pin-pon" chime, mono wave at 22050 Hz, about 0.9 s.
QByteArray chimeWave();
// A short tune of eight notes on a vibraphone, standard MIDI file format 0, 3.5 s of notes; with a
// smaller count its first notes alone (the first four, one phrase, are 1.75 s).
QByteArray tuneMidi(int notes = 8);
// A long, dense piece: on each of eight channels (eight instruments) a chord of four notes every
// sixteenth at 120 beats a minute for the given seconds, standard MIDI file format 0. A seed
// varies the notes, so that each seed is another file.
QByteArray denseMidi(int seconds, int seed = 0);
// A steady sine tone, mono wave at 22050 Hz.
QByteArray toneWave(int milliseconds, double frequency);

}  // namespace sampleSounds
