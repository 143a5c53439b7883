#pragma once

#include <QString>
#include <cstdint>

class OptionsStore;
class Panel;

// The backlight of the panel has three modes, 0 OFF, 1 ON1 and 2 ON2, each with its own panel
// picture and its own colour of the ticket-number labels, both chosen in the options.
inline constexpr int kBacklightModeCount = 3;

// The label colour of a mode (0x00BBGGRR).
std::int32_t backlightLabelColour(const OptionsStore& options, int mode);

// Puts the picture of a mode on the panel: the user's picture file when the options choose
// "個別に設定する" and "ユーザーパネル" for the mode and the file exists, else the built-in
// picture. A chosen file that does not exist leaves the picture as it is; so does one that cannot
// be read, whose error number is returned (0 when there was none).
int showBacklightPicture(const OptionsStore& options, Panel& panel, int mode);

// The user's picture file of a mode, as the options give it.
QString backlightPictureFile(const OptionsStore& options, int mode);

// The message shown for a picture the backlight could not load.
QString backlightErrorText(int error);
