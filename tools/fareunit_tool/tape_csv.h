#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <span>
#include <vector>

#include "sound/tape_file.h"
#include "tools/fareunit_tool/csv_encoding.h"
#include "tools/fareunit_tool/route_csv.h"

// An announcement tape as comma-separated text (UTF-8, or code page 932 as Japanese Excel saves
// it), one announcement a line in tape order:
//   text, data-step flag, sound flag
// Missing or empty flags are 0. The first line is a header, and skipped, when its second field
// is there and is not a number. Empty lines are skipped.

struct TapeCsv {
    std::vector<TapeEntry> entries;
    std::optional<RouteCsvProblem> problem;  // entries is empty when there is one
    DecodedCsv decoded;                      // the encoding read (its text is not kept)
};

// The entries of the file's bytes, or the first line and field an announcement file cannot hold.
TapeCsv tapeFromCsv(QByteArrayView bytes, CsvEncoding encoding = CsvEncoding::Auto);

// The entries as that text with its header line, UTF-8; with excel a byte order mark first and
// CR LF line ends.
QByteArray tapeToCsv(std::span<const TapeEntry> entries, bool excel = false);

// What the simulator says of an announcement file it refuses, for the line it names.
QString tapeFileErrorText(TapeFileError error);
