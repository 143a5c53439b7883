#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// An announcement file (route number + "tp.csv"): code page 932 text, one announcement a line,
// three comma-separated fields: the text to speak, the data-step flag and the sound flag.
//   次は、市役所前です。,1,1
//   "ご乗車ありがとうございます。このバスは、駅前行きです。",0,2
// A field may stand in double quotes, and must when it holds a comma; inside quotes a doubled
// quote is one quote. Unquoted fields are trimmed of spaces and tabs. The two numbers are whole
// numbers from -32768 to 32767. Lines end in CR LF (LF or CR alone also end a line); the last line
// needs no line end. There is no header line.

// The longest announcement file read: some tens of thousands of announcements. A longer file is
// refused unread, as a malformed one is.
inline constexpr qint64 kMaxTapeFileBytes = qint64{4} << 20;

// One announcement of the tape.
struct TapeEntry {
    QString Text;
    // 1: stepping the tape onto this entry also steps the fare data.
    std::int16_t StepFlag = 0;
    // 1, 2, 3: the pre-announcement sound chosen by flag; any other value: none.
    std::int16_t SoundFlag = 0;
    bool operator==(const TapeEntry&) const = default;
};

// Why an announcement file was refused.
enum class TapeFileError {
    None,
    NoLines,        // the file is empty
    FieldCount,     // a line holds fewer or more than three fields (a blank line holds one)
    BadQuotes,      // a quote is not closed, or something other than spaces follows it
    NotANumber,     // a flag is empty or not a whole number
    NumberTooLarge  // a flag lies outside -32768 to 32767
};

struct TapeFileContents {
    // One entry per line when error is None; empty otherwise.
    std::vector<TapeEntry> entries;
    TapeFileError error = TapeFileError::None;
    // The 1-based line the error was found on (0 without an error, or for an empty file).
    int line = 0;
};

// Reads an announcement file. Whatever the bytes, it hands back every entry or a typed error.
TapeFileContents readTapeFile(QByteArrayView bytes);

// Writes entries as an announcement file, CR LF after every line. A text is quoted when it holds a
// comma or a quote or would lose spaces to the trimming. Texts must not hold a line end.
QByteArray encodeTapeFile(std::span<const TapeEntry> entries);
