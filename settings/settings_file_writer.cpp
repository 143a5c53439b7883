#include "settings/settings_file_writer.h"

SettingsFileWriter::SettingsFileWriter(const QString& path) : file_(path) {}

std::optional<SettingsFailure> SettingsFileWriter::write(const QByteArray& bytes) {
    if (!file_.open(QIODevice::WriteOnly)) return SettingsFailure::CreateFailed;
    if (file_.write(bytes) != bytes.size() || !file_.flush()) {
        file_.cancelWriting();
        return SettingsFailure::WriteFailed;
    }
    return std::nullopt;
}

std::optional<SettingsFailure> SettingsFileWriter::commit() {
    if (!file_.isOpen()) return SettingsFailure::CreateFailed;
    if (file_.commit()) return std::nullopt;
    // The bytes may still fail to reach the disk when the temporary file is closed.
    return file_.error() == QFileDevice::RenameError ? SettingsFailure::ReplaceFailed
                                                     : SettingsFailure::WriteFailed;
}
