/*
 * Tells where the running executable lies and derives its name, folder and writability from that
 * path. On Linux the link's bytes are split at the last slash: the folder becomes a path that can
 * be opened, the file name a readable text. Elsewhere Qt's own answer is used. The derived values
 * go through the virtual executablePath, so a replacement changes them too.
 */
#include "platform/process_info.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Bytes that decode to a replacement character encode to something else, and the QString would
// then name another file.
bool roundTrips(QByteArrayView raw) {
    return QFile::encodeName(QFile::decodeName(raw.toByteArray())) == raw;
}

// Bytes of one UTF-8 sequence as its lead byte announces it; 1 for a byte that opens none.
qsizetype sequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

#ifdef Q_OS_LINUX
QByteArray readExecutableLink() {
    QByteArray raw(4096, Qt::Uninitialized);
    while (true) {
        const ssize_t n = ::readlink("/proc/self/exe", raw.data(), static_cast<size_t>(raw.size()));
        if (n < 0) return {};
        // readlink does not report a cut, so a completely filled buffer may hold only part of the
        // path and is doubled for another try.
        if (n < raw.size()) return raw.left(n);
        raw.resize(raw.size() * 2);
    }
}

// The folder as a path that file operations accept, whatever its bytes.
QString reachableFolder(const QByteArray& raw) {
    if (raw.isEmpty()) return {};  // the root
    if (roundTrips(raw)) return QFile::decodeName(raw);
    // Held open until the process ends: the folder is needed for the whole run.
    const int fd = ::open(raw.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return decodeFileName(raw);
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QString executablePathFromLink() {
    const QByteArray raw = readExecutableLink();
    const qsizetype slash = raw.lastIndexOf('/');
    if (slash < 0) return QCoreApplication::applicationFilePath();
    // For "/unit" the slash is at 0, the folder comes back empty, and the added slash restores
    // "/unit".
    return reachableFolder(raw.left(slash)) + u'/' + decodeFileName(raw.mid(slash + 1));
}
#endif

}  // namespace

QString decodeFileName(QByteArrayView raw) {
    if (roundTrips(raw)) return QFile::decodeName(raw.toByteArray());
    QString name;
    for (qsizetype i = 0; i < raw.size();) {
        const qsizetype n =
            std::min(sequenceLength(static_cast<unsigned char>(raw[i])), raw.size() - i);
        const QByteArrayView piece = raw.sliced(i, n);
        const QString decoded = QString::fromUtf8(piece);
        // When a piece does not come back the same, only its first byte is escaped and the next is
        // tried afresh: 41 FF 42 becomes "A%FFB".
        if (decoded.toUtf8() == piece) {
            name += decoded;
            i += n;
        } else {
            name += u'%' + QString::number(static_cast<unsigned char>(raw[i]), 16)
                               .toUpper()
                               .rightJustified(2, u'0');
            ++i;
        }
    }
    return name;
}

QString ProcessInfo::executableName() const {
    return QFileInfo(executablePath()).completeBaseName();
}

QString ProcessInfo::executableDir() const { return QFileInfo(executablePath()).absolutePath(); }

bool ProcessInfo::executableDirWritable() const { return QFileInfo(executableDir()).isWritable(); }

QString RunningProcessInfo::executablePath() const {
#ifdef Q_OS_LINUX
    // Worked out once, since each run of reachableFolder may open another descriptor that stays
    // open.
    static const QString path = executablePathFromLink();
    return path;
#else
    return QCoreApplication::applicationFilePath();
#endif
}
