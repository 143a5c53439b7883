#pragma once

#include <QString>

// What looking at a path found: something there, nothing there, or a failure to look that says
// nothing of whether it is there (no permission on a folder of the path, a loop of symbolic
// links, a file where a folder of the path should be, a name too long).
enum class PathLook { Present, Absent, Unlookable };

// Looks at the path, following symbolic links.
PathLook lookAtPath(const QString& path);
