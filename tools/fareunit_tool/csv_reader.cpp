#include "tools/fareunit_tool/csv_reader.h"

#include <QStringDecoder>

namespace {

// Walks the text one character at a time and keeps the line and column of the next one.
class Cursor {
public:
    explicit Cursor(QStringView text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    QChar peek() const { return text_[pos_]; }
    int line() const { return line_; }
    int column() const { return column_; }

    // True for LF, CR LF or a lone CR, which it consumes.
    bool takeLineBreak() {
        if (atEnd()) return false;
        if (peek() == u'\n') {
            advance();
            return true;
        }
        if (peek() == u'\r') {
            advance();
            if (!atEnd() && peek() == u'\n') advance();
            return true;
        }
        return false;
    }

    QChar take() {
        const QChar c = peek();
        advance();
        return c;
    }

    // The run of characters up to the next comma, quote or line break, taken at once.
    QStringView takePlainRun() {
        const qsizetype from = pos_;
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') break;
            if (!c.isLowSurrogate()) ++column_;
            ++pos_;
        }
        return text_.sliced(from, pos_ - from);
    }

private:
    void advance() {
        const QChar c = text_[pos_++];
        if (c == u'\n' || (c == u'\r' && (atEnd() || text_[pos_] != u'\n'))) {
            ++line_;
            column_ = 1;
        } else if (!c.isLowSurrogate() && c != u'\r') {
            // A character outside the basic plane counts once.
            ++column_;
        }
    }

    QStringView text_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

bool atFieldEnd(const Cursor& in) {
    return in.atEnd() || in.peek() == u',' || in.peek() == u'\n' || in.peek() == u'\r';
}

// A field opened by a quote, the cursor on that quote.
std::optional<CsvError> readQuoted(Cursor& in, QString& out) {
    const int line = in.line(), column = in.column();
    in.take();
    for (;;) {
        if (in.atEnd())
            return CsvError{line, column,
                            QStringLiteral("引用符が閉じられないままファイルが終わっています。")};
        const QChar c = in.take();
        if (c != u'"') {
            out += c;
            continue;
        }
        if (!in.atEnd() && in.peek() == u'"') {
            out += in.take();
            continue;
        }
        if (atFieldEnd(in)) return std::nullopt;
        return CsvError{in.line(), in.column(),
                        QStringLiteral("閉じた引用符の後にカンマか改行ではない文字があります。")};
    }
}

std::optional<CsvError> readPlain(Cursor& in, QString& out) {
    out = in.takePlainRun().toString();
    if (!in.atEnd() && in.peek() == u'"')
        return CsvError{in.line(), in.column(),
                        QStringLiteral("引用符で囲まれていない値の中に引用符があります"
                                       "（値全体を \" で囲み、\" は \"\" と書いてください）。")};
    return std::nullopt;
}

}  // namespace

std::optional<CsvError> forEachCsvRow(QStringView text,
                                      const std::function<bool(CsvRow&&)>& visit) {
    Cursor in(text);
    while (!in.atEnd()) {
        CsvRow row{in.line(), {}};
        bool quotedOnce = false;
        for (;;) {
            CsvField field{QString(), in.column()};
            const bool quoted = !in.atEnd() && in.peek() == u'"';
            quotedOnce = quotedOnce || quoted;
            if (std::optional<CsvError> error =
                    quoted ? readQuoted(in, field.text) : readPlain(in, field.text))
                return error;
            row.fields.push_back(std::move(field));
            if (in.atEnd() || in.takeLineBreak()) break;
            in.take();  // the comma
        }
        const bool blankLine =
            row.fields.size() == 1 && !quotedOnce && row.fields[0].text.isEmpty();
        if (!blankLine && !visit(std::move(row))) break;
    }
    return std::nullopt;
}

CsvTable readCsv(QStringView text) {
    CsvTable table;
    table.error = forEachCsvRow(text, [&table](CsvRow&& row) {
        table.rows.push_back(std::move(row));
        return true;
    });
    return table;
}

std::optional<QString> decodeUtf8Text(QByteArrayView bytes, int& badLine) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    {
        // One decoder for the whole text; only text that is not UTF-8 is walked line by line to
        // find where.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString whole = utf8.decode(bytes);
        if (!utf8.hasError()) return whole;
    }
    QString text;
    text.reserve(bytes.size());
    int line = 1;
    // A line break is never part of a UTF-8 sequence, so each line decodes on its own.
    for (QByteArrayView rest = bytes;; ++line) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView piece = end < 0 ? rest : rest.first(end + 1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text += utf8.decode(piece);
        if (utf8.hasError()) {
            badLine = line;
            return std::nullopt;
        }
        if (end < 0) break;
        rest = rest.sliced(end + 1);
    }
    return text;
}

QString csvField(const QString& text) {
    const bool plain = !text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
                       !text.contains(u'\r') && text.trimmed() == text;
    if (plain) return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}
