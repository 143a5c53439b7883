#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

// Every file of a tree, by its path inside it, sorted.
inline QStringList filesOf(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Lays out an installed simulator under PREFIX as the package does: an empty PREFIX/bin and the
// sample world EXAMPLES, read-only, in PREFIX/share/fareunit/examples. Whether it all copied.
inline bool makeInstalledTree(const QString& prefix, const QString& examples) {
    const QDir installed(prefix + QStringLiteral("/share/fareunit/examples"));
    bool copied = QDir().mkpath(prefix + QStringLiteral("/bin"));
    for (const QString& file : filesOf(examples)) {
        const QString target = installed.filePath(file);
        copied = QDir().mkpath(QFileInfo(target).absolutePath()) &&
                 QFile::copy(QDir(examples).filePath(file), target) && copied;
        QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return copied;
}
