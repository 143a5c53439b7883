#pragma once

#include <QString>

// Why a route load or a panel refresh ended early.
enum class RouteError {
    None,
    FileMissing,      // no route fare file of that number
    NoStops,          // the file declares N = 0
    SectionTooLarge,  // the starting section is not below N
    FolderMissing,    // the fare data folder does not exist
    NotAFile,         // a folder stands where the file should be
    Unreadable,       // the file exists but cannot be read
    CountOverflow,    // N = -32768, which the section check cannot take
    TooManyStops,     // more than 301 records
    TruncatedRecord,  // the file ends inside a record (or before the count)
    NameTooLong,      // a name length runs past the end of the file
    FareOverflow,     // a late-night fare doubled beyond 16 bits
    IndexOutOfRange,  // a record, cell or data column outside its table
};

// The text of the message box that reports the failure, CR LF line breaks included.
QString routeErrorText(RouteError error);
