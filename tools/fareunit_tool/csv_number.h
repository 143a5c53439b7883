#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "tools/fareunit_tool/csv_reader.h"

// A number field of a CSV the tool reads: spaces around it, an optional sign and ASCII digits,
// every character checked (a NUL or a full-width digit makes it no number). A value too large for
// 32 bits comes back as the largest or smallest 64-bit one of that sign's side, so that a range
// check refuses it.
std::optional<std::int64_t> csvWholeNumber(QStringView text);

// The field as a message shows it: control characters as their pictures ("1\0" as "1␀").
QString visibleText(const QString& text);

// How many fields of the row count: up to its last one that holds more than spaces (at least
// one). Excel writes empty cells beyond the last value when its sheet once had them.
int filledFieldCount(const CsvRow& row);

// Whether the first row of a CSV is a header to pass over: its second field is there and holds
// text without a digit ("整理券番号", "flag"). A field such as "1x" or "1\0" is a number written
// wrong, and refused as one.
bool isHeaderRow(const CsvRow& row);
