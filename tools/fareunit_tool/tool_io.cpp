/*
 * Carries the tool's input and output: messages, whole files read up to a size limit or written in
 * one go, and the measuring of text for aligned columns. A path of "-" means standard input when
 * reading and standard output when writing. read and write report their own failures and then
 * return nothing or false, so the caller only has to choose an exit status. The quiet setting
 * silences info, note and warn, but not out and error.
 */
#include "tools/fareunit_tool/tool_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>

namespace {

const char kProgram[] = "fareunit-tool: ";

// Flushing each time keeps the order of messages when stdout and stderr go to the same place.
void put(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    std::fflush(to);
}

// Gives "fareunit-tool: NN.csv: text"; with an empty file the middle part is left out.
QString messageLine(const QString& file, const QString& text) {
    return QString::fromLatin1(kProgram) +
           (file.isEmpty() ? QString() : file + QStringLiteral(": ")) + text + u'\n';
}

// Rounded to a whole number: 268435456 bytes give 256.
QString megabytes(qint64 bytes) {
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 0);
}

// Reads from an open descriptor until its end or until more than limit bytes came.
std::optional<QByteArray> readUpTo(int fd, qint64 limit, int& error) {
    QByteArray bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) continue;
            error = errno;
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(chunk, static_cast<qsizetype>(n));
        // Input of exactly limit bytes goes round once more to meet its end. Stopping here bounds
        // the memory for an endless input to the limit plus one chunk of 65536 bytes.
        if (bytes.size() > limit) return bytes;  // the caller sees it is too large
    }
}

}  // namespace

void ToolIo::out(const QString& text) const { put(stdout, text); }

void ToolIo::info(const QString& text) const {
    if (!quiet_) put(stdout, text);
}

// Goes to stderr, so it does not mix with data that a command writes to stdout.
void ToolIo::note(const QString& file, const QString& text) const {
    if (!quiet_) put(stderr, messageLine(file, text));
}

void ToolIo::warn(const QString& file, const QString& text) const {
    if (!quiet_) put(stderr, messageLine(file, QStringLiteral("警告: ") + text));
}

void ToolIo::error(const QString& file, const QString& text) const {
    put(stderr, messageLine(file, text));
}

std::optional<QByteArray> ToolIo::read(const QString& path, qint64 limit) const {
    const QString shown = shownPath(path);
    const QString tooLarge =
        QStringLiteral("大きすぎます（読めるのは %1 MB まで）。").arg(megabytes(limit));
    int fd = STDIN_FILENO;
    if (path != QStringLiteral("-")) {
        // O_NONBLOCK so that a named pipe is not waited on; it is refused just below.
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            error(shown,
                  QStringLiteral("ファイルを読めません（%1）。").arg(systemErrorText(errno)));
            return std::nullopt;
        }
        // Zeroed, so that after a failed fstat the folder test below reads a defined value and is
        // false.
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            const bool folder = S_ISDIR(st.st_mode);
            ::close(fd);
            error(shown, folder ? QStringLiteral("フォルダーです。ファイルを指定してください。")
                                : QStringLiteral("普通のファイルではないので読みません。"));
            return std::nullopt;
        }
        // Refuses a large file before any of it is read. The check after reading is still needed
        // for standard input, whose size is not asked, and for a file that grows meanwhile.
        if (st.st_size > limit) {
            ::close(fd);
            error(shown, tooLarge);
            return std::nullopt;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    int readError = 0;
    std::optional<QByteArray> bytes = readUpTo(fd, limit, readError);
    // Standard input was not opened here, so it is left open.
    if (fd != STDIN_FILENO) ::close(fd);
    if (!bytes) {
        error(shown,
              QStringLiteral("ファイルを読めません（%1）。").arg(systemErrorText(readError)));
        return std::nullopt;
    }
    if (bytes->size() > limit) {
        error(shown, tooLarge);
        return std::nullopt;
    }
    return bytes;
}

bool ToolIo::write(const QString& path, const QByteArray& bytes) const {
    if (path == QStringLiteral("-")) {
        // Output is buffered, so a full disk may show only at the flush; both results have to be
        // good.
        const bool ok = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                                    stdout) == static_cast<std::size_t>(bytes.size()) &&
                        std::fflush(stdout) == 0;
        if (!ok) error(shownPath(path, true), QStringLiteral("書き込めません。"));
        return ok;
    }
    // Checked ahead of the open so that the message can name the folder that is not there.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir()) {
        error(path, QStringLiteral("書き込めません（フォルダー %1 がありません）。")
                        .arg(folder.absoluteFilePath()));
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit. If opening or writing
    // fails, commit is not reached and an existing file keeps its content.
    QSaveFile file(path);
    // Cleared so that an old value isn't reported: if it is still 0 after a failure, Qt's own text
    // is used.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // Saved at once, because building the message may change errno.
        const int e = errno;
        error(path, QStringLiteral("書き込めません（%1）。")
                        .arg(e != 0 ? systemErrorText(e) : file.errorString()));
        return false;
    }
    return true;
}

QString shownPath(const QString& path, bool output) {
    if (path != QStringLiteral("-")) return path;
    return output ? QStringLiteral("標準出力") : QStringLiteral("標準入力");
}

// The texts have no full stop, as the callers set them in brackets inside a sentence.
QString systemErrorText(int error) {
    switch (error) {
        case ENOENT:
            return QStringLiteral("ファイルかフォルダーがありません");
        case EACCES:
        case EPERM:
            return QStringLiteral("権限がありません");
        case EISDIR:
            return QStringLiteral("フォルダーです");
        case ENOTDIR:
            return QStringLiteral("途中の名前がフォルダーではありません");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("ディスクの空きが足りません");
        case EROFS:
            return QStringLiteral("読み取り専用の場所です");
        case ENAMETOOLONG:
            return QStringLiteral("名前が長すぎます");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("開いているファイルが多すぎます");
        case EFBIG:
            return QStringLiteral("ファイルが大きすぎます");
        case ELOOP:
            return QStringLiteral("シンボリックリンクが循環しています");
        case EIO:
            return QStringLiteral("入出力エラー");
        default:
            return QStringLiteral("システムのエラー %1").arg(error);
    }
}

// Works on whole code points, so a character stored as a surrogate pair is counted once. "tape"
// gives 4 and 放送文 gives 6.
int displayWidth(const QString& text) {
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        // Half-width katakana begin at U+FF61, just past the end of one range, and so count as one
        // column.
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) ||
                          (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

// Text already wider than width comes back whole, not cut. 放送文 padded to 8 gets two spaces.
QString padded(const QString& text, int width) {
    return text + QString(std::max(0, width - displayWidth(text)), u' ');
}
