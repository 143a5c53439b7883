#pragma once

#include <QString>
#include <QStringList>

class QLibrary;

// Finding a shared library as the dynamic loader would, without loading it: a part of the unit
// that is installed or not can be checked at start and loaded only when it is first used.

// The file name the loader looks for: "libmecab.so.2" on Linux, "mecab.dll" on Windows,
// "libmecab.2.dylib" on macOS.
QString sharedLibraryFileName(const QString& name, int majorVersion);

// The folders searched, in order: those of the loader's path variable (LD_LIBRARY_PATH, PATH on
// Windows), the executable's folder, the hints, then the system's library folders (on Linux those
// of /etc/ld.so.conf and the files it includes, then /lib and /usr/lib with their 64-bit forms).
QStringList librarySearchFolders(const QStringList& hints = {});

// The full path of the library in the first of those folders that holds it, or empty. A name
// that is already a path is kept when that file exists.
QString findSharedLibrary(const QString& name, int majorVersion, const QStringList& hints = {});

// Points a library at what is to be loaded: a path as it stands, a name as the loader finds that
// major version of it.
void setLibraryFile(QLibrary& library, const QString& nameOrPath, int majorVersion);
