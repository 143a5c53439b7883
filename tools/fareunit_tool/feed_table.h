#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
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

// What looking up one file of a feed gave.
struct FeedFile {
    bool found = false;  // the feed has a file of that name
    QByteArray bytes;
    QString problem;  // why a file that is there could not be read; empty when it was
};

// A column that a reader of a feed file looks up by its header name.
struct FeedColumn {
    const char16_t* name;
    bool required = false;
};

// One data line of a feed file, its values in the order of the columns asked for: an absent
// column or a line cut short gives empty values.
struct FeedRow {
    int line = 0;
    std::vector<QString> values;
    const QString& operator[](std::size_t column) const { return values[column]; }
};

using FeedRowVisitor = std::function<std::optional<FeedProblem>(const FeedRow&)>;

// Reads a feed file as GTFS writes it: UTF-8 with or without a byte order mark, lines ending in
// LF or CR LF, fields in double quotes where they hold commas, quotes or line breaks, and a first
// line that names the columns in any order, extra columns being passed over. Each data line goes
// to the visitor, which may stop the reading with a problem of its own; blank lines are skipped.
// A required column missing from the header, text that is not UTF-8 or not CSV give a problem
// too.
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
