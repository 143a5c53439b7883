/*
 * Opens a feed, either a folder or a zip archive, and hands out its files as sources that are read
 * piece by piece. The constructor leaves one of three states behind: a problem text, an open
 * archive, or neither, which means a folder; read() tests them in that order. Both kinds of source
 * return the byte count, 0 at the end and -1 on failure with the reason in errorText(), and both
 * stop a file that yields more than its limit. Sources of zip entries share ownership of the
 * archive, so they may outlive the FeedArchive that made them.
 */
#include "tools/fareunit_tool/feed_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tools/fareunit_tool/tool_io.h"

struct FeedArchive::Zip {
    zip_t* archive = nullptr;
    ~Zip() {
        if (archive) zip_discard(archive);
    }
};

namespace {

// Why libzip failed, in the words a user reads: the usual faults of a damaged or odd archive by
// name, the others as libzip says them.
QString zipErrorText(zip_error_t* error) {
    switch (zip_error_code_zip(error)) {
        case ZIP_ER_CRC:
            return QStringLiteral("CRC が合いません。ファイルが壊れています");
        case ZIP_ER_ZLIB:
            return QStringLiteral("圧縮されたデータが壊れています");
        case ZIP_ER_COMPNOTSUPP:
            return QStringLiteral("対応していない圧縮方式です");
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
            return QStringLiteral("暗号化されています");
        case ZIP_ER_NOZIP:
            return QStringLiteral("zip ファイルではありません");
        case ZIP_ER_INCONS:
            return QStringLiteral("zip の目次と中身が食い違っています");
        case ZIP_ER_MEMORY:
            return QStringLiteral("メモリーが足りません");
        case ZIP_ER_READ:
        case ZIP_ER_SEEK:
            return QStringLiteral("読み取りに失敗しました（%1）")
                .arg(systemErrorText(zip_error_code_system(error)));
        default:
            return QString::fromUtf8(zip_error_strerror(error));
    }
}

QString tooLargeText() {
    return QStringLiteral("展開すると %1 MB を超えるので読みません。")
        .arg(FeedArchive::kMaxFileBytes >> 20);
}

// The entry of that name at the top of the archive or, as some publishers pack their feed, in a
// folder one level down when only one folder holds it; -1 when there is none.
zip_int64_t locate(zip_t* archive, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    const zip_int64_t top = zip_name_locate(archive, utf8.constData(), 0);
    if (top >= 0) return top;
    zip_int64_t found = -1;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!entry) continue;
        const QByteArrayView path(entry);
        const qsizetype slash = path.indexOf('/');
        if (slash <= 0 || path.sliced(slash + 1) != utf8) continue;
        if (found >= 0) return -1;  // two folders hold it: neither is taken
        found = i;
    }
    return found;
}

// A regular file opened for reading, or -1 with errno (EISDIR, or EINVAL for a named pipe, a
// device or a socket, which are never waited on).
int openRegular(const QString& path) {
    // O_NONBLOCK keeps the open from hanging on a named pipe that has no writer. The type is then
    // checked on the descriptor, not the path, so the file checked is the file that will be read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // close() may overwrite errno, so the code for the caller is chosen first and set last.
        const int e = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = e;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

QString openErrorText(int error) {
    return error == EINVAL ? QStringLiteral("普通のファイルではないので読みません。")
                           : QStringLiteral("読めません（%1）。").arg(systemErrorText(error));
}

class FolderSource : public FeedSource {
public:
    explicit FolderSource(int fd) : fd_(fd) {}
    ~FolderSource() override { ::close(fd_); }
    qint64 read(char* into, qint64 max) override {
        for (;;) {
            const ssize_t n = ::read(fd_, into, static_cast<std::size_t>(max));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error_ = QStringLiteral("読めません（%1）。").arg(systemErrorText(errno));
                return -1;
            }
            total_ += n;
            // The limit counts bytes really read, so a file that grows after it was opened is
            // stopped too. A file of exactly kMaxFileBytes passes.
            if (total_ > FeedArchive::kMaxFileBytes) {
                error_ = tooLargeText();
                return -1;
            }
            return n;
        }
    }
    QString errorText() const override { return error_; }

private:
    int fd_;
    qint64 total_ = 0;
    QString error_;
};

// An entry of the archive, unpacked as it is read. Reading to its end checks the data against
// the CRC and the size the archive states.
class ZipEntrySource : public FeedSource {
public:
    ZipEntrySource(std::shared_ptr<FeedArchive::Zip> zip, zip_file_t* entry, zip_uint64_t size)
        : zip_(std::move(zip)), entry_(entry), size_(size) {}
    // The body runs before zip_ is released, so the entry is closed while its archive is still
    // open.
    ~ZipEntrySource() override { zip_fclose(entry_); }
    qint64 read(char* into, qint64 max) override {
        const zip_int64_t n = zip_fread(entry_, into, static_cast<zip_uint64_t>(max));
        if (n < 0) {
            error_ = QStringLiteral("展開できません（%1）。")
                         .arg(zipErrorText(zip_file_get_error(entry_)));
            return -1;
        }
        total_ += static_cast<zip_uint64_t>(n);
        // The stated size was checked against kMaxFileBytes in FeedArchive::read, so holding the
        // data to it also bounds how much is unpacked.
        if (total_ > size_) {
            error_ = QStringLiteral(
                         "展開できません（zip の目次にある大きさ %1 バイトより長い"
                         "データがあります）。")
                         .arg(size_);
            return -1;
        }
        // Zero bytes means the end of the data: an entry stated as 100 bytes that ends after 60
        // fails here instead of passing for a complete file.
        if (n == 0 && total_ < size_) {
            error_ = QStringLiteral(
                         "展開できません（データが %1 バイトで途切れています。zip の"
                         "目次では %2 バイトです）。")
                         .arg(total_)
                         .arg(size_);
            return -1;
        }
        return n;
    }
    QString errorText() const override { return error_; }

private:
    std::shared_ptr<FeedArchive::Zip> zip_;
    zip_file_t* entry_;
    zip_uint64_t size_, total_ = 0;
    QString error_;
};

}  // namespace

FeedArchive::FeedArchive(const QString& path) {
    if (QFileInfo(path).isDir()) {
        folder_ = path;
        return;
    }
    const int fd = openRegular(path);
    if (fd < 0) {
        problem_ = errno == EINVAL
                       ? openErrorText(errno)
                       : QStringLiteral("ファイルを読めません（%1）。").arg(systemErrorText(errno));
        unreadable_ = true;
        return;
    }
    // libzip reads the archive from the file as it needs it and closes the file with the archive.
    int code = 0;
    // ZIP_CHECKCONS makes libzip refuse an archive whose directory and entry headers disagree. The
    // descriptor stays ours when this fails, hence the close below.
    zip_t* archive = zip_fdopen(fd, ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        ::close(fd);
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        problem_ = QStringLiteral("zip 形式の GTFS データとして開けません（%1）。")
                       .arg(zipErrorText(&error));
        zip_error_fini(&error);
        return;
    }
    zip_ = std::make_shared<Zip>();
    zip_->archive = archive;
}

FeedArchive::~FeedArchive() = default;

FeedFile FeedArchive::read(const QString& name) const {
    FeedFile file;
    // A failed open also leaves zip_ null, so this test must come before the one that takes a null
    // zip_ for a folder.
    if (!problem_.isEmpty()) return file;
    if (!zip_) {
        const QString path = QDir(folder_).filePath(name);
        if (!QFileInfo::exists(path)) return file;
        // Set before the open, so a file that exists but cannot be read comes back as found with a
        // problem, not as absent.
        file.found = true;
        const int fd = openRegular(path);
        if (fd < 0)
            file.problem = openErrorText(errno);
        else
            file.source = std::make_shared<FolderSource>(fd);
        return file;
    }
    zip_t* archive = zip_->archive;
    const zip_int64_t index = locate(archive, name);
    if (index < 0) return file;
    file.found = true;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks in valid which fields it filled in, so size may be used only when its bit is
    // set.
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE)) {
        file.problem =
            QStringLiteral("大きさを読めません（%1）。").arg(zipErrorText(zip_get_error(archive)));
        return file;
    }
    if (stat.size > static_cast<zip_uint64_t>(kMaxFileBytes)) {
        file.problem = tooLargeText();
        return file;
    }
    zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!entry) {
        file.problem =
            QStringLiteral("展開できません（%1）。").arg(zipErrorText(zip_get_error(archive)));
        return file;
    }
    file.source = std::make_shared<ZipEntrySource>(zip_, entry, stat.size);
    return file;
}
