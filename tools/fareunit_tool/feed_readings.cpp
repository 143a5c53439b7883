/*
 * Collects the readings of stop names from the feed into two tables, one by stop_id and one by
 * name, which the building of a route's announcements then looks up.
 */
#include "tools/fareunit_tool/feed_readings.h"

namespace {

const QString kFile = QStringLiteral("translations.txt");
const QString kReading = QStringLiteral("ja-Hrkt");

}  // namespace

std::variant<FeedReadings, FeedProblem> FeedReadings::read(const FeedFiles& files) {
    FeedReadings readings;
    const FeedFile file = files(kFile);
    if (!file.found) return readings;
    // Both layouts' columns are asked for; a line fills those of its own.
    static constexpr FeedColumn columns[] = {{u"trans_id"},   {u"lang"},       {u"translation"},
                                             {u"table_name"}, {u"field_name"}, {u"language"},
                                             {u"record_id"},  {u"field_value"}};
    // Hands the table reader the file already fetched, so it is not asked for a second time.
    FeedFiles only = [&file](const QString&) { return file; };
    if (std::optional<FeedProblem> p =
            readFeedFileOf(only, kFile, columns, [&](const FeedRow& row) {
                const QString translation = row[2].trimmed();
                if (translation.isEmpty()) return std::optional<FeedProblem>();
                // In the older layout a row names no table, so every ja-Hrkt text is taken, stop
                // name or not. Of two rows with the same key the later one wins.
                if (row[1].trimmed() == kReading && !row.isEmpty(0)) {
                    readings.byName_.insert(row[0], translation);
                } else if (row[5].trimmed() == kReading &&
                           row[3].trimmed() == QStringLiteral("stops") &&
                           row[4].trimmed() == QStringLiteral("stop_name")) {
                    if (!row.isEmpty(6)) readings.byId_.insert(row[6], translation);
                    if (!row.isEmpty(7)) readings.byName_.insert(row[7], translation);
                }
                return std::optional<FeedProblem>();
            }))
        return *p;
    return readings;
}

QString FeedReadings::of(const QString& stopId, const QString& name) const {
    // The stop_id goes first, as two stops may share a name but be read differently.
    const auto byId = byId_.constFind(stopId);
    if (byId != byId_.cend()) return *byId;
    return byName_.value(name);
}
