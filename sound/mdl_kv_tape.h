#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/sound_channel.h"
#include "sound/tape_file.h"

class OptionsStore;
class QWidget;
class SoundPlayer;
class SpeechEngine;
class SpeechSupport;

// The announcement "tape" of a route: the entries of its announcement file, stepped by the tape
// buttons of the console, each step with a pre-announcement sound and the entry's text spoken.
// An entry with the data-step flag also steps the fare data (the console does that). The tape's
// position and the stop shown are separate counters.
class mdlKv_Tape {
public:
    // The tape plays its pre-announcement sounds on the player and speaks through an engine the
    // support makes; both must outlive it.
    mdlKv_Tape(SoundPlayer& sounds, SpeechSupport& speech);
    ~mdlKv_Tape();
    mdlKv_Tape(const mdlKv_Tape&) = delete;
    mdlKv_Tape& operator=(const mdlKv_Tape&) = delete;

    // Decides once, when the console loads, whether the tape can speak: never on Windows Vista,
    // otherwise when the speech engine could be made. The console captions and enables its frame
    // by the result.
    bool InitSpeech();
    // Loads "<folder><route>tp.csv" (also found as "Tp.csv" where file names are case-sensitive)
    // and puts the tape before its first entry. False when the load failed: no file, an empty
    // file, or a line that does not read as three fields with two whole 16-bit numbers; the
    // entries held before then stay, and the console disables the frame. On Windows Vista
    // nothing is read and nothing changes (true).
    bool LoadTape(const QString& folder, const QString& route);
    // One entry forward ("送り"): the pre-announcement sound on the announcement channel
    // ("S3"), then the entry spoken. At the last entry the tape stays there, silent.
    void TapeNext(const OptionsStore& options);
    // One entry back ("戻し"): the flag's sound on the step channel ("S2"), then the entry spoken.
    // At the first entry (or before it) the tape goes to entry 1, silent.
    void TapeBack(const OptionsStore& options);
    // Speaks entry i in place of what is being spoken; stops again when the engine cannot speak.
    void SpeakEntry(std::int32_t i);
    void StopSpeech();
    // Whether an entry is being prepared or spoken.
    bool Speaking() const;
    // The engine's adjustment dialog "音声の調節", modal over the owner.
    void AdjustSpeech(QWidget* owner);
    // Lets the speech engine go (shutdown).
    void ReleaseSpeech();

    // 0 after a load (before the first step), otherwise 1 to TapeCount.
    std::int32_t TapePosition() const { return TapePosition_; }
    std::int32_t TapeCount() const { return static_cast<std::int32_t>(TapeTable_.size()); }
    // Fields of entry i; 0 or empty outside 1 to TapeCount.
    std::int16_t StepFlag(std::int32_t i) const;
    std::int16_t SoundFlag(std::int32_t i) const;
    QString Text(std::int32_t i) const;
    bool SpeechAvailable() const { return SpeechAvailable_; }

private:
    const TapeEntry* entry(std::int32_t i) const;
    // Plays the sound chosen for the entry now current, if any, then speaks it.
    void announce(const QString* soundFile, SoundChannel channel, const OptionsStore& options);

    SoundPlayer& sounds_;
    SpeechSupport& speech_;
    std::vector<TapeEntry> TapeTable_;
    std::int32_t TapePosition_ = 0;
    bool SpeechAvailable_ = false;
    std::unique_ptr<SpeechEngine> SpeechEngine_;
};
