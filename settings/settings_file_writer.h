#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

#include "settings/settings_error.h"

// Writes the settings file whole or not at all. The bytes go to a temporary file beside it, which
// takes the file's place, by a rename, only once every byte is written: a crash, a kill or a full
// disk on the way leaves the previous file as it was. Where no temporary file can be made beside
// it (a folder that may not be written, holding a file that may), the file is written in place,
// as the device writes it; its previous bytes are kept and put back should that write fail. A
// write-protected file is not replaced.
class SettingsFileWriter {
public:
    explicit SettingsFileWriter(const QString& path);
    // A writer destroyed before its commit removes the temporary file, or puts the previous
    // bytes back into a file written in place, and so leaves the file as it was.
    ~SettingsFileWriter();
    SettingsFileWriter(const SettingsFileWriter&) = delete;
    SettingsFileWriter& operator=(const SettingsFileWriter&) = delete;

    // Writes the bytes into the temporary file (or the file itself); the failure, if there is
    // one.
    std::optional<SettingsFailure> write(const QByteArray& bytes);
    // Puts the temporary file in the file's place.
    std::optional<SettingsFailure> commit();

private:
    // Ends a write that will not be committed.
    void abandon();
    // Writes the previous bytes back when the file no longer holds them.
    void putBackPrevious();

    QString path_;
    QSaveFile file_;
    // The file's bytes before the write; none when there was no file to keep.
    std::optional<QByteArray> previous_;
};
