#pragma once

#include <QRegion>

// The region of a rounded rectangle from (left, top) to (right, bottom), right and bottom
// excluded, with corners cut by an ellipse of the given size, as a window region is made.
QRegion roundedRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                          int ellipseHeight);
