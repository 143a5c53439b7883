#pragma once

#include <QString>

#include "route/route_error.h"

// Where a route load looked and what it found, for the details of its message.
struct RouteLookup {
    QString fareFolder;  // as the options give it, separator included
    QString filePath;    // the route fare file looked for
    int stopCount = 0;   // N as the file declares it, when it was read
};

// The details of a refused load's message, which the message itself does not give: the file
// and the folder looked at (absolute) for a file that could not be read, the sections the route
// has for a section beyond them, the file and the command that explains it for a malformed
// file. Empty for an error that is not the load's.
QString routeErrorDetails(RouteError error, const RouteLookup& lookup);

// A path as one word of a shell command line: quoted when it holds a blank or a character the
// shell would take as its own.
QString shellWord(const QString& path);
