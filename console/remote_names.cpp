/*
 * Derives D-Bus names: a service name hashed from the settings path and method names built from
 * command ids.
 */
#include "console/remote_names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace remote {

QString serviceName(const QString& settingsPath) {
    const QFileInfo file(settingsPath);
    const QString folder = QDir(file.absolutePath()).canonicalPath();
    // canonicalPath() is empty for a missing folder, hence the absolute path instead.
    const QString path =
        folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    // 32 hex digits keep 128 bits of the hash; the prefix's final letter keeps the name's last
    // element from starting with a digit, which D-Bus forbids.
    return QString::fromLatin1(kServicePrefix) + QString::fromLatin1(hash.toHex().left(32));
}

QString methodName(std::string_view commandId) {
    QString name;
    bool upper = true;
    for (char c : commandId) {
        if (c == '.') {
            upper = true;
            continue;
        }
        name += upper ? QChar(c).toUpper() : QChar(c);
        upper = false;
    }
    return name;
}

}  // namespace remote
