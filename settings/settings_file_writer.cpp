#include "settings/settings_file_writer.h"

#include <QFile>
#include <QFileInfo>

#include "platform/regular_file.h"
#include "settings/settings_file.h"

SettingsFileWriter::SettingsFileWriter(const QString& path) : path_(path), file_(path) {
    file_.setDirectWriteFallback(true);
}

SettingsFileWriter::~SettingsFileWriter() {
    if (file_.isOpen()) abandon();
}

std::optional<SettingsFailure> SettingsFileWriter::write(const QByteArray& bytes) {
    // Nothing is write-protected there: a folder of the file's name stands in its place.
    if (QFileInfo(path_).isDir()) return SettingsFailure::FolderInTheWay;
    // Kept for a write in place that fails; a file longer than any settings file is not kept.
    const RegularFileRead before = readRegularFile(path_, kMaxSettingsFileBytes);
    if (before.open == FileOpen::Opened && !before.tooLarge && !before.failed)
        previous_ = before.bytes;
    if (!file_.open(QIODevice::WriteOnly)) return SettingsFailure::CreateFailed;
    if (file_.write(bytes) != bytes.size() || !file_.flush()) {
        abandon();
        return SettingsFailure::WriteFailed;
    }
    return std::nullopt;
}

std::optional<SettingsFailure> SettingsFileWriter::commit() {
    if (!file_.isOpen()) return SettingsFailure::CreateFailed;
    if (file_.commit()) return std::nullopt;
    putBackPrevious();
    // The bytes may still fail to reach the disk when the temporary file is closed.
    return file_.error() == QFileDevice::RenameError ? SettingsFailure::ReplaceFailed
                                                     : SettingsFailure::WriteFailed;
}

void SettingsFileWriter::abandon() {
    // The commit of a cancelled write removes the temporary file, or closes the file written in
    // place, and fails.
    file_.cancelWriting();
    file_.commit();
    putBackPrevious();
}

void SettingsFileWriter::putBackPrevious() {
    if (!previous_) return;
    const RegularFileRead now = readRegularFile(path_, kMaxSettingsFileBytes);
    if (now.open != FileOpen::Opened || (!now.tooLarge && !now.failed && now.bytes == *previous_))
        return;
    QFile file(path_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(*previous_);
}
