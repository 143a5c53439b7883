#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "tools/fareunit_tool/feed_table.h"

// The files of a GTFS feed as the operator publishes them: a zip archive with the text files at
// its top (stops.txt, routes.txt, ...), read through libzip. A folder that holds the same files,
// an unpacked feed, is read as well.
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

    // The file of that name at the top of the feed.
    FeedFile read(const QString& name) const;

    // Largest file taken out of an archive, so that a damaged or hostile archive cannot make the
    // tool take all memory: far above the stop times of a whole city's buses.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 30;

private:
    struct Zip;
    QString folder_;
    QByteArray archiveBytes_;  // the zip as read from disk; libzip reads it in place
    std::unique_ptr<Zip> zip_;
    QString problem_;
    bool unreadable_ = false;
};
