#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// The announcement "tape" of a route: the entries of its announcement file, stepped by the tape
// buttons, each with a pre-announcement sound and spoken text. (Not built yet: loads nothing.)
namespace mdlKv_Tape {

// Loads the tape of a route from the announcement folder (with its trailing separator); true when
// the file was read, false when it failed (the tape frame is then disabled).
bool LoadTape(const QString& folder, const QString& routeText);
void TapeNext();
void TapeBack();
void StopSpeech();
void AdjustSpeech(QWidget* owner);
// 0 after a load, otherwise 1 to the entry count.
std::int32_t TapePosition();
// Flags of entry i; 0 outside the loaded entries.
std::int16_t StepFlag(std::int32_t i);
std::int16_t SoundFlag(std::int32_t i);

}  // namespace mdlKv_Tape
