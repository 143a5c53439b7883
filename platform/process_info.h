#pragma once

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
};

class RunningProcessInfo : public ProcessInfo {
public:
    QString executablePath() const override;
};

using ProcessInfoSeam = Seam<ProcessInfo, RunningProcessInfo>;
inline const ProcessInfo& processInfo() { return ProcessInfoSeam::get(); }
