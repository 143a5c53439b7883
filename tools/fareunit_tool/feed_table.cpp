/*
 * Splits a CSV feed file into rows and hands each data row to a visitor. Both readFeedFile
 * overloads build a FeedRowReader, whose run loop takes one row at a time from the unread bytes:
 * splitRow marks where the fields lie, checkUtf8 vets the bytes, and take either maps the header
 * to the columns asked for or points a FeedRow at the row. When splitRow reports NeedMore, fill
 * brings in more bytes and the same row is split again from its start. Fields stay offsets into
 * the row until a visitor asks for text, so a FeedRow is good only during the visitor call.
 */
#include "tools/fareunit_tool/feed_table.h"

#include <cstring>

namespace {

// Offset of the first byte that is not part of a well-formed UTF-8 sequence, or n when none is
// (overlong forms, surrogates and code points past U+10FFFF are not).
qsizetype firstBadUtf8(const char* text, qsizetype n) {
    // Unsigned, because bytes from 0x80 up would be negative in a signed char and fail the range
    // tests below.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    qsizetype i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time.
        while (i + 8 <= n) {
            quint64 word;
            // Copied rather than read through a cast pointer, as p + i need not be aligned. The
            // mask tests the top bit of all eight bytes at once, so byte order does not matter.
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        // The word loop can end exactly at n, where p[i] would lie past the bytes.
        if (i >= n) break;
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned low = 0x80, high = 0xBF;  // the range of the second byte
        // C0 and C1 fall through to the error: they could only start overlong two-byte forms. So
        // do stray continuation bytes and F5 upwards.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            // The second byte alone settles the special cases: E0 80 would be overlong, ED A0
            // would start a surrogate, F0 80 would be overlong and F4 90 would pass U+10FFFF.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return i;
        }
        // i + more is the index of the sequence's last byte, so a sequence cut off by n is
        // reported at its lead byte. Callers must therefore not pass bytes that stop in the middle
        // of a good character.
        if (i + more >= n) return i;
        if (p[i + 1] < low || p[i + 1] > high) return i;
        for (int k = 2; k <= more; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return i;
        i += more + 1;
    }
    return n;
}

// True for the byte that ends a line: LF, or CR not followed by LF (CR LF counts at its LF).
bool endsLine(const char* p, qsizetype i, qsizetype n) {
    return p[i] == '\n' || (p[i] == '\r' && (i + 1 >= n || p[i + 1] != '\n'));
}

// Counts line ends in [from, to), while n says how far the bytes may be looked at. For "a\r\n"
// with to = 2, n = 3 gives 0 because the LF is seen, whereas n = 2 would count the CR.
int lineBreaksIn(const char* p, qsizetype from, qsizetype to, qsizetype n) {
    int count = 0;
    for (qsizetype i = from; i < to; ++i)
        if (endsLine(p, i, n)) ++count;
    return count;
}

using FieldSpan = FeedFieldSpan;

// End means that no bytes are left at all; a last line without a line break is still a Row.
enum class RowResult { Row, NeedMore, End, Error };

struct RowError {
    qsizetype at = 0;  // offset in the row
    QString message;
};

// Splits the row at the start of the bytes into fields. NeedMore when the bytes end before the
// row does and more may come.
RowResult splitRow(const char* p, qsizetype n, bool atEnd, std::vector<FieldSpan>& fields,
                   qsizetype& rowSize, RowError& error) {
    // Each call starts again at the row's first byte, so spans left by an attempt that ended in
    // NeedMore must go.
    fields.clear();
    if (n == 0) return atEnd ? RowResult::End : RowResult::NeedMore;
    qsizetype i = 0;
    for (;;) {
        FieldSpan f;
        if (i < n && p[i] == '"') {
            const qsizetype open = i++;
            f.quoted = true;
            for (;;) {
                const void* q = std::memchr(p + i, '"', static_cast<std::size_t>(n - i));
                if (!q) {
                    if (!atEnd) return RowResult::NeedMore;
                    error = {open, QStringLiteral("引用符が閉じられないままファイルが終わって"
                                                  "います。")};
                    return RowResult::Error;
                }
                i = static_cast<const char*>(q) - p + 1;
                // A quote that is the last byte held may be the first half of a doubled one, so
                // the next byte has to be seen first.
                if (i == n && !atEnd) return RowResult::NeedMore;
                if (i < n && p[i] == '"') {
                    f.doubled = true;
                    ++i;
                    continue;
                }
                break;
            }
            // i is just past the closing quote. For "ab" in quotes at offset 0, i is 4, so start
            // is 1 and size is 2, without the quotes.
            f.start = open + 1;
            f.size = i - 1 - f.start;
            if (i < n && p[i] != ',' && p[i] != '\n' && p[i] != '\r') {
                error = {i,
                         QStringLiteral("閉じた引用符の後にカンマか改行ではない文字があります。")};
                return RowResult::Error;
            }
        } else {
            qsizetype j = i;
            while (j < n && p[j] != ',' && p[j] != '\n' && p[j] != '\r') {
                if (p[j] == '"') {
                    error = {
                        j, QStringLiteral("引用符で囲まれていない値の中に引用符があります"
                                          "（値全体を \" で囲み、\" は \"\" と書いてください）。")};
                    return RowResult::Error;
                }
                ++j;
            }
            // Without a delimiter in sight the value may go on in the next piece.
            if (j == n && !atEnd) return RowResult::NeedMore;
            f.start = i;
            f.size = j - i;
            i = j;
        }
        fields.push_back(f);
        // Reached only at the end of the file, since the branches above return NeedMore otherwise.
        // It closes a last line that has no line break.
        if (i == n) {
            rowSize = n;
            return RowResult::Row;
        }
        if (p[i] == ',') {
            // Goes round again even when the comma was the last byte, so that "a," at the end of
            // the file gives two fields, the second empty.
            ++i;
            continue;
        }
        if (p[i] == '\r') {
            // Ending the row at this CR would leave an LF from the next piece to be read as a
            // blank line, and later line numbers would be one too high.
            if (i + 1 == n && !atEnd) return RowResult::NeedMore;
            i += (i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
        } else {
            ++i;
        }
        rowSize = i;
        return RowResult::Row;
    }
}

// The line (counted from the row's) and the character on it, from 1, of an offset in the row.
std::pair<int, int> placeInRow(const char* p, qsizetype n, qsizetype at) {
    int line = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < at; ++i)
        if (endsLine(p, i, n)) ++line, lineStart = i + 1;
    int column = 1;
    // Continuation bytes are skipped, so characters are counted and not bytes: a fault after one
    // three-byte character at the start of a line is at character 2.
    for (qsizetype i = lineStart; i < at; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80 && p[i] != '\r') ++column;
    return {line, column};
}

// Only a field with doubled quotes needs a copy of its bytes to halve them; others are decoded
// straight from the row.
QString fieldText(const char* p, const FieldSpan& f) {
    if (!f.doubled) return QString::fromUtf8(p + f.start, f.size);
    QByteArray bytes(p + f.start, f.size);
    bytes.replace("\"\"", "\"");
    return QString::fromUtf8(bytes);
}

// The rows of a file, from bytes held whole or from a source read in pieces.
// The first buffer of a file read from a source; it grows for a longer row.
constexpr qsizetype kFirstBufferBytes = qsizetype(64) << 10;

}  // namespace

// Reads one file and is then done with, as its position and header state are not reset. It keeps
// references to the file name and visitor and a view of the columns, so these must outlive it.
class FeedRowReader {
public:
    FeedRowReader(const QString& file, std::span<const FeedColumn> columns,
                  const FeedRowVisitor& visit)
        : file_(file), columns_(columns), visit_(visit) {}

    // With atEnd_ set from the start, splitRow never answers NeedMore, so run needs no source.
    std::optional<FeedProblem> readHeld(QByteArrayView bytes) {
        data_ = bytes.data();
        end_ = bytes.size();
        atEnd_ = true;
        return run(nullptr);
    }

    // Nothing is held yet, so the first pass of run goes straight to fill.
    std::optional<FeedProblem> readFrom(FeedSource& source) {
        buffer_.resize(kFirstBufferBytes);
        data_ = buffer_.data();
        return run(&source);
    }

private:
    FeedProblem problem(int line, const QString& message) const {
        return FeedProblem{file_, line, {}, message};
    }

    // More bytes behind those not yet read; false with a problem when there can be none.
    std::optional<FeedProblem> fill(FeedSource& source) {
        // Moves the unread bytes to the front, which leaves earlier row pointers stale; run takes
        // its pointer anew after each fill. memmove is needed because the two ranges can overlap.
        std::memmove(buffer_.data(), buffer_.data() + begin_,
                     static_cast<std::size_t>(end_ - begin_));
        end_ -= begin_;
        begin_ = 0;
        // fill is called only when the unread bytes hold no complete row, so their number is the
        // length of the row so far.
        if (end_ >= kMaxFeedLineBytes)
            return problem(line_, QStringLiteral("行が長すぎます（%1 MB を超えています）。")
                                      .arg(kMaxFeedLineBytes >> 20));
        // A row that fills the buffer makes it larger, up to twice the longest row.
        if (end_ == static_cast<qsizetype>(buffer_.size())) {
            // From 64 KiB, four doublings reach the 1 MiB limit, and the check above stops a
            // fifth. Resizing may move the storage, so data_ has to be set again.
            buffer_.resize(buffer_.size() * 2);
            data_ = buffer_.data();
        }
        // The buffer is filled before the row is split again, so that a source handing out
        // small pieces does not make a long row be scanned once a piece.
        while (end_ < static_cast<qsizetype>(buffer_.size())) {
            const qint64 got =
                source.read(buffer_.data() + end_, static_cast<qint64>(buffer_.size()) - end_);
            if (got < 0) return problem(0, source.errorText());
            if (got == 0) {
                atEnd_ = true;
                break;
            }
            end_ += got;
        }
        return std::nullopt;
    }

    std::optional<FeedProblem> run(FeedSource* source) {
        bool bomChecked = false;
        std::vector<FieldSpan> fields;
        for (;;) {
            // The mark is looked for once, when three bytes are there or no more can come;
            // splitting earlier could put it into the first column name.
            if (!bomChecked && (end_ - begin_ >= 3 || atEnd_)) {
                bomChecked = true;
                if (end_ - begin_ >= 3 && std::memcmp(data_ + begin_, "\xEF\xBB\xBF", 3) == 0)
                    begin_ += 3;
            }
            qsizetype rowSize = 0;
            RowError error;
            const RowResult r = !bomChecked ? RowResult::NeedMore
                                            : splitRow(data_ + begin_, end_ - begin_, atEnd_,
                                                       fields, rowSize, error);
            if (r == RowResult::End) break;
            const char* row = data_ + begin_;
            if (r == RowResult::NeedMore) {
                if (!source) break;  // held bytes always end
                if (std::optional<FeedProblem> p = fill(*source)) return p;
                continue;
            }
            if (r == RowResult::Error) {
                // Bytes that are not UTF-8 before the fault are named first.
                if (std::optional<FeedProblem> p = checkUtf8(row, error.at, end_ - begin_))
                    return p;
                // All bytes held are passed, not just those up to the fault, so that a CR right
                // before it is judged by what follows.
                const auto [lines, column] = placeInRow(row, end_ - begin_, error.at);
                return problem(
                    line_ + lines,
                    QStringLiteral("%1 文字目: %2").arg(QString::number(column), error.message));
            }
            // Done on the complete row, as the buffer itself may stop inside a character, and
            // before take, so that fields are decoded from well-formed text only.
            if (std::optional<FeedProblem> p = checkUtf8(row, rowSize, rowSize)) return p;
            if (std::optional<FeedProblem> p = take(row, fields)) return p;
            line_ += lineBreaksIn(row, 0, rowSize, rowSize);
            begin_ += rowSize;
        }
        // Also the outcome for a file of nothing but blank lines, since take skips those before
        // the header too.
        if (!headerRead_)
            return problem(0, QStringLiteral("空のファイルです（見出しの行がありません）。"));
        return std::nullopt;
    }

    std::optional<FeedProblem> checkUtf8(const char* row, qsizetype size, qsizetype n) const {
        const qsizetype bad = firstBadUtf8(row, size);
        if (bad == size) return std::nullopt;
        return problem(line_ + lineBreaksIn(row, 0, bad, n),
                       QStringLiteral("UTF-8 として読めないバイトがあります。"));
    }

    std::optional<FeedProblem> take(const char* row, const std::vector<FieldSpan>& fields) {
        // A blank line splits into one unquoted empty field; a line holding just "" is quoted and
        // counts as data.
        if (fields.size() == 1 && !fields[0].quoted && fields[0].size == 0) return std::nullopt;
        if (!headerRead_) {
            headerRead_ = true;
            // Fills where_ in the order of the columns asked for, the first matching heading
            // winning. Asking for a, b with the header "b,x,a" gives 2, 0.
            for (const FeedColumn& c : columns_) {
                int found = -1;
                for (std::size_t i = 0; i < fields.size() && found < 0; ++i)
                    if (fieldText(row, fields[i]).trimmed() == QStringView(c.name))
                        found = static_cast<int>(i);
                if (found < 0 && c.required)
                    return FeedProblem{
                        file_, line_, QString::fromUtf16(c.name),
                        QStringLiteral("見出しの行に列 %1 がありません。").arg(c.name)};
                where_.push_back(found);
            }
            return std::nullopt;
        }
        // out_ only borrows the row's bytes and spans, both overwritten as reading goes on, so a
        // visitor must copy out what it wants to keep.
        out_.line = line_;
        out_.bytes_ = row;
        out_.fields_ = &fields;
        out_.where_ = &where_;
        return visit_(out_);
    }

    const QString& file_;
    std::span<const FeedColumn> columns_;
    const FeedRowVisitor& visit_;
    std::vector<char> buffer_;
    const char* data_ = nullptr;
    // The unread bytes are [begin_, end_) of data_, and begin_ always stands at the start of a
    // row.
    qsizetype begin_ = 0, end_ = 0;
    bool atEnd_ = false;
    int line_ = 1;
    bool headerRead_ = false;
    std::vector<int> where_;  // header position of each column asked for, -1 when absent
    FeedRow out_;
};

// Null both for a column the header lacks and for a row with fewer fields than the header. The
// index must be below the number of columns asked for.
const FeedFieldSpan* FeedRow::span(std::size_t column) const {
    const int at = (*where_)[column];
    if (at < 0 || static_cast<std::size_t>(at) >= fields_->size()) return nullptr;
    return &(*fields_)[static_cast<std::size_t>(at)];
}

QString FeedRow::operator[](std::size_t column) const {
    const FeedFieldSpan* f = span(column);
    return f ? fieldText(bytes_, *f) : QString();
}

// Looks at the bytes as they stand, so a value of one space is not empty; callers that care trim
// the text.
bool FeedRow::isEmpty(std::size_t column) const {
    const FeedFieldSpan* f = span(column);
    return !f || f->size == 0;
}

std::optional<FeedProblem> readFeedFile(const QString& file, FeedSource& source,
                                        std::span<const FeedColumn> columns,
                                        const FeedRowVisitor& visit) {
    return FeedRowReader(file, columns, visit).readFrom(source);
}

std::optional<FeedProblem> readFeedFile(const QString& file, QByteArrayView bytes,
                                        std::span<const FeedColumn> columns,
                                        const FeedRowVisitor& visit) {
    return FeedRowReader(file, columns, visit).readHeld(bytes);
}

// The digits are checked by hand so that only ASCII digits pass, with a sign only in front of
// something: "+5" gives 5, while "-" and "1-2" give nothing. A number too large for 64 bits is
// caught by toLongLong.
std::optional<qint64> feedInteger(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const bool sign = i == 0 && (c == u'-' || c == u'+') && t.size() > 1;
        if (!sign && (c < u'0' || c > u'9')) return std::nullopt;
    }
    bool ok = false;
    const qint64 value = t.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<FeedProblem> readFeedFileOf(const FeedFiles& files, const QString& name,
                                          std::span<const FeedColumn> columns,
                                          const FeedRowVisitor& visit) {
    // Kept in a local so that its source stays alive while the rows are read.
    const FeedFile file = files(name);
    if (!file.found)
        return FeedProblem{name, 0, {}, QStringLiteral("GTFS データにこのファイルがありません。")};
    if (!file.problem.isEmpty()) return FeedProblem{name, 0, {}, file.problem};
    if (file.source) return readFeedFile(name, *file.source, columns, visit);
    return readFeedFile(name, file.bytes, columns, visit);
}

FeedProblem wrongFeedValue(const QString& file, int line, const QString& field, const QString& text,
                           const QString& expected) {
    // Both values go in with one arg call, so a "%2" inside the faulty text is not taken for a
    // placeholder. expected brings its own spaces.
    return FeedProblem{file, line, field,
                       QStringLiteral("「%1」は%2ではありません。").arg(text, expected)};
}
