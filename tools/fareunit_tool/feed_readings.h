#pragma once

#include <QHash>
#include <QString>
#include <variant>

#include "tools/fareunit_tool/feed_table.h"

// The readings of stop names that a GTFS-JP feed gives in translations.txt (language ja-Hrkt),
// in either layout it is published in: the older one of GTFS-JP (trans_id, lang, translation,
// the Japanese text itself as trans_id) or the one of GTFS (table_name, field_name, language,
// translation, record_id or field_value).
class FeedReadings {
public:
    // The readings of the feed; none when it has no translations.txt.
    static std::variant<FeedReadings, FeedProblem> read(const FeedFiles& files);

    // The reading of the stop, by its stop_id or else by its name; empty when there is none.
    QString of(const QString& stopId, const QString& name) const;

    bool isEmpty() const { return byId_.isEmpty() && byName_.isEmpty(); }

private:
    QHash<QString, QString> byId_, byName_;
};
