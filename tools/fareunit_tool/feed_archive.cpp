#include "tools/fareunit_tool/feed_archive.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

struct FeedArchive::Zip {
    zip_t* archive = nullptr;
    ~Zip() {
        if (archive) zip_discard(archive);
    }
};

namespace {

QString zipErrorText(zip_error_t* error) { return QString::fromUtf8(zip_error_strerror(error)); }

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

}  // namespace

FeedArchive::FeedArchive(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        folder_ = path;
        return;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        problem_ = QStringLiteral("ファイルを読めません（%1）。").arg(in.errorString());
        unreadable_ = true;
        return;
    }
    archiveBytes_ = in.readAll();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(
        archiveBytes_.constData(), static_cast<zip_uint64_t>(archiveBytes_.size()), 0, &error);
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        // The source is the caller's until an archive has been opened on it.
        zip_source_free(source);
        problem_ = QStringLiteral("zip 形式の GTFS データとして開けません（%1）。")
                       .arg(zipErrorText(&error));
        zip_error_fini(&error);
        return;
    }
    zip_error_fini(&error);
    zip_ = std::make_unique<Zip>();
    zip_->archive = archive;
}

FeedArchive::~FeedArchive() = default;

FeedFile FeedArchive::read(const QString& name) const {
    FeedFile file;
    if (!problem_.isEmpty()) return file;
    if (!zip_) {
        QFile in(QDir(folder_).filePath(name));
        if (!in.exists()) return file;
        file.found = true;
        if (!in.open(QIODevice::ReadOnly))
            file.problem = QStringLiteral("読めません（%1）。").arg(in.errorString());
        else
            file.bytes = in.readAll();
        return file;
    }
    zip_t* archive = zip_->archive;
    const zip_int64_t index = locate(archive, name);
    if (index < 0) return file;
    file.found = true;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE)) {
        file.problem =
            QStringLiteral("大きさを読めません（%1）。").arg(zipErrorText(zip_get_error(archive)));
        return file;
    }
    if (stat.size > static_cast<zip_uint64_t>(kMaxFileBytes)) {
        file.problem = QStringLiteral("展開すると %1 バイトあり、読める %2 バイトを超えています。")
                           .arg(stat.size)
                           .arg(kMaxFileBytes);
        return file;
    }
    zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!entry) {
        file.problem =
            QStringLiteral("展開できません（%1）。").arg(zipErrorText(zip_get_error(archive)));
        return file;
    }
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(entry, bytes.data(), stat.size);
    // Reading on to the end checks the data against its CRC; a short or failed read, or data
    // beyond the size the archive states, is damage.
    char past = 0;
    if (got != static_cast<zip_int64_t>(stat.size) || zip_fread(entry, &past, 1) != 0)
        file.problem =
            QStringLiteral("展開できません（%1）。").arg(zipErrorText(zip_file_get_error(entry)));
    else
        file.bytes = std::move(bytes);
    zip_fclose(entry);
    return file;
}
