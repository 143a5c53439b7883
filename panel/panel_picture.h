#pragma once

#include <QImage>

// The built-in panel picture, 544 x 282 pixels: the face of the unit behind the cells.
inline constexpr int kPanelPictureWidth = 544;
inline constexpr int kPanelPictureHeight = 282;

QImage builtInPanelPicture();
