/*
 * Reads and writes announcement tapes as comma-separated text in code page 932, one entry of text,
 * step flag and sound flag per line. Reading cuts the bytes into lines, decodes each one, splits
 * it into fields and converts the two flags; the first error ends the read and discards the
 * entries gathered so far. Writing quotes a text only where the splitter would otherwise change or
 * divide it.
 */
#include "sound/tape_file.h"

#include <QStringList>
#include <optional>

#include "platform/cp932.h"
#include "platform/le_codec.h"

namespace {

constexpr int kFieldCount = 3;
// More digits than this cannot hold a 16-bit number, even behind leading zeros worth reading.
constexpr int kMaxDigits = 9;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimmed(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front())) text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    return text;
}

// The length of the line that starts the rest of the bytes, and how many bytes end it (0 for the
// last line of a file without a final line end). Code page 932 never uses CR or LF as the second
// byte of a character, so the line ends can be found byte by byte.
std::pair<qsizetype, qsizetype> nextLine(QByteArrayView rest) {
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == '\n') return {i, 1};
        // A CR directly followed by LF is one line end of 2 bytes; a lone CR ends a line by
        // itself.
        if (rest[i] == '\r') return {i, i + 1 < rest.size() && rest[i + 1] == '\n' ? 2 : 1};
    }
    return {rest.size(), 0};
}

struct SplitLine {
    QStringList fields;
    TapeFileError error = TapeFileError::None;
};

// Splits one decoded line at the commas that stand outside quotes.
SplitLine splitFields(QStringView line) {
    SplitLine out;
    qsizetype i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        QString field;
        // Quotes count only at the start of a field, after blanks. Inside them commas and blanks
        // are kept: "a, ""b""",1,-2 gives the fields a, "b" then 1 then -2.
        if (i < line.size() && line[i] == u'"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == u'"') {
                    // A doubled quote stands for one quote character and does not close the field.
                    if (i + 1 < line.size() && line[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                field += line[i++];
            }
            while (i < line.size() && isBlank(line[i])) ++i;
            // After the closing quote only blanks may come before the comma or the line's end, so
            // "a"b,1,2 is refused.
            if (!closed || (i < line.size() && line[i] != u',')) {
                out.error = TapeFileError::BadQuotes;
                return out;
            }
        } else {
            const qsizetype start = i;
            while (i < line.size() && line[i] != u',') ++i;
            field = trimmed(line.mid(start, i - start)).toString();
        }
        out.fields << field;
        // Tested before the comma is skipped, so a trailing comma still yields a last, empty
        // field: a,1, has three fields. An empty line likewise has one empty field, not none.
        if (i >= line.size()) return out;
        ++i;  // the comma
    }
}

// A whole number of the flags: an optional sign and digits.
std::optional<std::int32_t> wholeNumber(QStringView text, TapeFileError& error) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) i = 1;
    // Catches an empty text as well as a sign with no digits after it.
    if (i == text.size()) {
        error = TapeFileError::NotANumber;
        return std::nullopt;
    }
    while (i + 1 < text.size() && text[i] == u'0') ++i;  // leading zeros
    std::int64_t value = 0;
    int digits = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            error = TapeFileError::NotANumber;
            return std::nullopt;
        }
        // Digits past the limit are counted but not added, so value stays below 1,000,000,000 and
        // cannot overflow. The loop still runs to the end, so a long number with a letter in it is
        // reported as not a number rather than too large.
        if (++digits <= kMaxDigits) value = value * 10 + (c - u'0');
    }
    // Negated before the range check, because the range is lopsided: -32768 is accepted while
    // 32768 is too large.
    if (negative) value = -value;
    if (digits > kMaxDigits || value < INT16_MIN || value > INT16_MAX) {
        error = TapeFileError::NumberTooLarge;
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

TapeFileError readEntry(QStringView line, TapeEntry& entry) {
    const SplitLine split = splitFields(line);
    if (split.error != TapeFileError::None) return split.error;
    if (split.fields.size() != kFieldCount) return TapeFileError::FieldCount;
    TapeFileError error = TapeFileError::None;
    // Trimmed again because a quoted field keeps its blanks: " 5 " in quotes is read as 5.
    const std::optional<std::int32_t> step = wholeNumber(trimmed(split.fields[1]), error);
    if (!step) return error;
    const std::optional<std::int32_t> sound = wholeNumber(trimmed(split.fields[2]), error);
    if (!sound) return error;
    // The entry is filled only once both flags have been converted, so a failed line leaves it
    // untouched.
    entry.Text = split.fields[0];
    entry.StepFlag = static_cast<std::int16_t>(*step);
    entry.SoundFlag = static_cast<std::int16_t>(*sound);
    return TapeFileError::None;
}

bool needsQuotes(const QString& text) {
    return text.contains(u',') || text.contains(u'"') ||
           (!text.isEmpty() && (isBlank(text.front()) || isBlank(text.back())));
}

}  // namespace

TapeFileContents readTapeFile(QByteArrayView bytes) {
    TapeFileContents result;
    if (bytes.isEmpty()) {
        result.error = TapeFileError::NoLines;
        return result;
    }
    LeReader in(bytes);
    while (in.remaining() > 0) {
        // Counted before parsing, so on an error result.line is the 1-based number of the failing
        // line.
        ++result.line;
        // With bytes remaining, the length and the ending together are at least 1, so every pass
        // moves forward. A final line end starts no further line, but an empty line in between is
        // parsed and fails on its field count.
        const auto [length, ending] = nextLine(bytes.sliced(in.position()));
        const std::optional<QByteArrayView> lineBytes = in.bytes(length);
        in.skip(ending);
        TapeEntry entry;
        result.error = readEntry(cp932::decode(lineBytes.value_or(QByteArrayView())), entry);
        if (result.error != TapeFileError::None) {
            result.entries.clear();
            return result;
        }
        result.entries.push_back(std::move(entry));
    }
    // A line number is meaningful only with an error, so success resets it to 0.
    result.line = 0;
    return result;
}

QByteArray encodeTapeFile(std::span<const TapeEntry> entries) {
    QByteArray bytes;
    for (const TapeEntry& e : entries) {
        QString text = e.Text;
        // The text a,"b" is written as "a,""b""", which splitFields turns back into the original.
        // Blanks at either end also need quotes, since unquoted fields are trimmed on reading.
        if (needsQuotes(text))
            text = u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        bytes += cp932::encode(text);
        bytes += ',' + QByteArray::number(e.StepFlag) + ',' + QByteArray::number(e.SoundFlag);
        bytes += "\r\n";
    }
    return bytes;
}
