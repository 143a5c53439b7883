#pragma once

#include <QString>
#include <memory>

#include "tools/fareunit_tool/feed_table.h"

// The files of a GTFS feed as the operator publishes them: a zip archive with the text files at
// its top (stops.txt, routes.txt, ...), read through libzip. A folder that holds the same files,
// an unpacked feed, is read as well. Every file is handed out as a source read in pieces, so that
// the size of a file never decides the memory the tool takes.
class FeedArchive {
public:
    // Opens the feed; problem() tells why when it cannot be opened.
    explicit FeedArchive(const QString& path);
    ~FeedArchive();
    FeedArchive(const FeedArchive&) = delete;
    FeedArchive& operator=(const FeedArchive&) = delete;

    // Why the feed could not be opened, empty when it was.
    const QString& problem() const { return problem_; }
    // True when the path could not be read at all (missing, no permission), rather than being
    // read and found not to be a feed.
    bool unreadable() const { return unreadable_; }

    // The file of that name at the top of the feed. Only a regular file is read.
    FeedFile read(const QString& name) const;

    // Largest file read from a feed, unpacked: far above the stop times of a whole city's buses,
    // and a bound on the time a damaged or hostile archive can make the tool spend.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 30;

    // The open archive, shared with the sources of its entries.
    struct Zip;

private:
    QString folder_;
    std::shared_ptr<Zip> zip_;  // shared with the sources of its entries
    QString problem_;
    bool unreadable_ = false;
};
