/*
 * Sets up the user's own copy of the sample world and a first settings file that names it.
 * prepareFirstStart drives the rest: it returns early when nothing is to be done, makes the
 * settings folder, has copyMissingFiles copy the installed tree, and writes the settings last. The
 * settings file doubles as the mark of a finished set-up, so a run that failed before writing it
 * is taken up again at the next start.
 */
#include "settings/first_start.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/cp932.h"
#include "platform/process_info.h"
#include "settings/example_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_file_writer.h"

namespace {

// Copies every file of the tree that the copy does not hold yet; the copies are the user's to
// change, whatever the installed files' modes.
bool copyMissingFiles(const QString& from, const QString& to) {
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    bool complete = true;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        if (QFileInfo::exists(target)) continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target)) {
            // One failed file does not end the loop: the others are still tried, and the false
            // result keeps the settings from being written, so a later run copies just what is
            // still lacking.
            complete = false;
            continue;
        }
        QFile::setPermissions(target,
                              QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    }
    return complete;
}

}  // namespace

QString installedExamplesFolder(const ProcessInfo& process) {
    return QDir::cleanPath(
        QDir(process.executableDir()).filePath(QStringLiteral(FAREUNIT_EXAMPLES_FROM_BIN)));
}

QString userExamplesFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("fareunit/examples"));
}

FirstStart prepareFirstStart(const ProcessInfo& process) {
    if (process.executableDirWritable()) return FirstStart::NotNeeded;
    const QString settings = settingsFilePath(process);
    if (QFileInfo::exists(settings)) return FirstStart::NotNeeded;
    if (!QDir().mkpath(QFileInfo(settings).absolutePath())) return FirstStart::Failed;

    const QString installed = installedExamplesFolder(process);
    if (!QFileInfo(installed).isDir()) return FirstStart::NoSamples;
    const QString copy = userExamplesFolder();
    // Settings that name the copy in other characters (a home folder with "é") would lead nowhere.
    if (!cp932::unheldCharacters(copy).isEmpty()) return FirstStart::Failed;
    if (!copyMissingFiles(installed, copy)) return FirstStart::Failed;

    SettingsFileWriter writer(settings);
    std::optional<SettingsFailure> failure = writer.write(encodeSettings(exampleSettings(copy)));
    // The commit runs only after a write without failure; a failure of either step gives Failed.
    if (!failure) failure = writer.commit();
    return failure ? FirstStart::Failed : FirstStart::Prepared;
}
