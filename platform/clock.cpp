/*
 * Writes times as fixed-pattern text; an invalid QDateTime gives an empty string.
 */
#include "platform/clock.h"

QString clockDateText(const QDateTime& t) { return t.toString(QStringLiteral("MM-dd-yyyy")); }

QString clockTimeText(const QDateTime& t) { return t.toString(QStringLiteral("HH:mm:ss")); }
