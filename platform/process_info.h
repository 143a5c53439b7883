#pragma once

#include <QByteArrayView>
#include <QString>

#include "platform/seam.h"

// Where the running executable lies. Its file name is the unit's model number: it names the
// settings file, the sound channel aliases and the panel caption.
class ProcessInfo {
public:
    virtual ~ProcessInfo() = default;
    virtual QString executablePath() const = 0;
    // File name without its extension: "fareunit".
    QString executableName() const;
    // Folder of the executable, without a trailing separator.
    QString executableDir() const;
    // Whether the user may write files in the executable's folder: a build folder, a copy in
    // the user's own folder, not an installed program's system folder.
    virtual bool executableDirWritable() const;
};

// The executable as the system reports it. On Linux its path is read from /proc/self/exe as
// bytes, so that an install folder or a name in any encoding still gives a model number: a name
// that is not in the file-name encoding is kept readable by decodeFileName, and a folder that is
// not is reached through a descriptor held open for the run ("/proc/self/fd/N").
class RunningProcessInfo : public ProcessInfo {
public:
    QString executablePath() const override;
};

// A file name given as bytes in the platform's file-name encoding (QFile::decodeName). Bytes
// that do not decode are written as "%" and two upper-case hex digits, so that the name is
// never empty nor full of replacement characters; the rest decodes as it stands.
QString decodeFileName(QByteArrayView raw);

using ProcessInfoSeam = Seam<ProcessInfo, RunningProcessInfo>;
inline const ProcessInfo& processInfo() { return ProcessInfoSeam::get(); }
