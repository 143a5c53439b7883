#pragma once

#include <QImage>

// The built-in panel picture, 544 x 282 pixels: the face of the unit behind the cells.
inline constexpr int kPanelPictureWidth = 544;
inline constexpr int kPanelPictureHeight = 282;

// The picture as the simulator shows it: drawn once, when the simulator was built, and carried
// as a resource (and read from it in place); drawn now only if the resource is missing.
QImage builtInPanelPicture();
// Draws the picture (the build does, with make_panel_picture).
QImage drawBuiltInPanelPicture();
