#pragma once

// The panel's fare cells, numbered 1 to 23, one under each ticket number; cell 0 is the hidden
// cell. The count is here, at the bottom of the modules that need it, so that the option lists,
// the settings file's cell table, the route's refresh, the panel and the tools all count alike.
inline constexpr int kFareCellCount = 23;
