#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// Where the data of a feed went wrong: the file (a file inside the feed, or the ticket map), the
// line from 1 (0 for the file as a whole) and the column by its header name (empty for a whole
// line or file).
struct FeedProblem {
    QString file;
    int line = 0;
    QString field;
    QString message;
};

// The bytes of one feed file, handed out in pieces so that a large file is never held whole.
class FeedSource {
public:
    virtual ~FeedSource() = default;
    // Up to max bytes into the buffer: the count, 0 at the end, -1 when the file cannot be read
    // on (errorText() then says why).
    virtual qint64 read(char* into, qint64 max) = 0;
    virtual QString errorText() const = 0;
};

// What looking up one file of a feed gave: its bytes, or a source that hands them out.
struct FeedFile {
    bool found = false;  // the feed has a file of that name
    QByteArray bytes;
    QString problem;  // why a file that is there could not be read; empty when it was
    std::shared_ptr<FeedSource> source;  // when set, the bytes come from here instead
};

// A column that a reader of a feed file looks up by its header name.
struct FeedColumn {
    const char16_t* name;
    bool required = false;
};

// Where a field lies in the bytes of its line; doubled when it holds "" for a quote.
struct FeedFieldSpan {
    qsizetype start = 0, size = 0;
    bool quoted = false, doubled = false;
};

// One data line of a feed file, its values in the order of the columns asked for: an absent
// column or a line cut short gives empty values. A value is made into text when it is asked for,
// so that the many lines a reader passes over cost no text.
class FeedRow {
public:
    int line = 0;
    QString operator[](std::size_t column) const;
    // True when the value is empty, without making it into text.
    bool isEmpty(std::size_t column) const;

private:
    friend class FeedRowReader;
    const FeedFieldSpan* span(std::size_t column) const;
    const char* bytes_ = nullptr;
    const std::vector<FeedFieldSpan>* fields_ = nullptr;
    const std::vector<int>* where_ = nullptr;
};

using FeedRowVisitor = std::function<std::optional<FeedProblem>(const FeedRow&)>;

// Largest line of a feed file (a quoted field may run over several): far above any real line.
inline constexpr qint64 kMaxFeedLineBytes = qint64(1) << 20;

// Reads a feed file as GTFS writes it: UTF-8 with or without a byte order mark, lines ending in
// LF or CR LF, fields in double quotes where they hold commas, quotes or line breaks, and a first
// line that names the columns in any order (each name trimmed of spaces and tabs), extra columns
// being passed over. Each data line goes to the visitor, which may stop the reading with a
// problem of its own; blank lines are skipped. A required column missing from the header, text
// that is not UTF-8 or not CSV, or a line longer than kMaxFeedLineBytes give a problem too.
// Only the line being read is held, whatever the size of the file.
std::optional<FeedProblem> readFeedFile(const QString& file, FeedSource& source,
                                        std::span<const FeedColumn> columns,
                                        const FeedRowVisitor& visit);
std::optional<FeedProblem> readFeedFile(const QString& file, QByteArrayView bytes,
                                        std::span<const FeedColumn> columns,
                                        const FeedRowVisitor& visit);

// Looks a file of a feed up by name ("stops.txt").
using FeedFiles = std::function<FeedFile(const QString& name)>;

// Reads the file of that name from the feed as readFeedFile does; a file the feed lacks or cannot
// give is a problem of that file.
std::optional<FeedProblem> readFeedFileOf(const FeedFiles& files, const QString& name,
                                          std::span<const FeedColumn> columns,
                                          const FeedRowVisitor& visit);

// A value that is not what its column holds: "「text」は expected ではありません。"
FeedProblem wrongFeedValue(const QString& file, int line, const QString& field, const QString& text,
                           const QString& expected);

// A whole number written in ASCII digits with an optional sign, spaces around it allowed.
std::optional<qint64> feedInteger(const QString& text);
