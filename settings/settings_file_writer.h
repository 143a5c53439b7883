#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

#include "settings/settings_error.h"

// Writes the settings file whole or not at all. The bytes go to a temporary file beside it, which
// takes the file's place, by a rename, only once every byte is written: a crash, a kill or a full
// disk on the way leaves the previous file as it was. A write-protected file is not replaced.
class SettingsFileWriter {
public:
    explicit SettingsFileWriter(const QString& path);

    // Writes the bytes into the temporary file; the failure, if there is one.
    std::optional<SettingsFailure> write(const QByteArray& bytes);
    // Puts the temporary file in the file's place. A writer destroyed before its commit removes
    // the temporary file and leaves the file alone.
    std::optional<SettingsFailure> commit();

private:
    QSaveFile file_;
};
