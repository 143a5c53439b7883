#pragma once

#include <QImage>

// The built-in panel picture, 544 x 282 pixels: the face of the unit behind the cells.
inline constexpr int kPanelPictureWidth = 544;
inline constexpr int kPanelPictureHeight = 282;

QImage builtInPanelPicture();

// A built-in panel picture as it looks with the backlight of a mode lit behind it: ON1 (1) a warm
// light, ON2 (2) a greenish one, brightest in the middle of the face. The printed face and its
// print glow; what is dark, the frame and the cell windows, stays dark. OFF (0) is the picture as
// it is. Same size, everything where it was.
QImage backlitPanelPicture(const QImage& face, int mode);
