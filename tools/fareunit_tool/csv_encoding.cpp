/*
 * Turns the bytes of a CSV into text and decides which encoding they are in. decodeCsv tries UTF-8
 * first and, when the choice is left to it, falls back to code page 932; both attempts run through
 * decodeLines, which stops at the first line it cannot decode. The functions on Invocation supply
 * the wanted encoding from the command line, and fallBackNote the wording for a fallback.
 */
#include "tools/fareunit_tool/csv_encoding.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// The text of the bytes, decoded one line at a time (neither encoding uses a line break inside
// a character), or the first line holding a byte the encoding lacks.
std::optional<QString> decodeLines(QByteArrayView bytes, CsvEncoding encoding, int& badLine) {
    QString text;
    // Enough for the whole text: neither encoding yields more UTF-16 units than it has bytes.
    text.reserve(bytes.size());
    int line = 1;
    for (QByteArrayView rest = bytes;; ++line) {
        const qsizetype end = rest.indexOf('\n');
        // The line break stays with its line, so the joined text keeps it. "a\nb\n" is decoded as
        // "a\n", "b\n" and an empty last piece.
        const QByteArrayView piece = end < 0 ? rest : rest.first(end + 1);
        // A new decoder for each line starts without an error, so hasError speaks of this line
        // alone.
        QStringDecoder decoder =
            encoding == CsvEncoding::Cp932
                ? QStringDecoder("windows-31j", QStringDecoder::Flag::Stateless)
                : QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text += decoder.decode(piece);
        if (decoder.hasError()) {
            badLine = line;
            return std::nullopt;
        }
        if (end < 0) return text;
        rest = rest.sliced(end + 1);
    }
}

std::optional<QString> asUtf8(QByteArrayView bytes, int& badLine) {
    // The mark takes three bytes and would otherwise become the first character of the first
    // field. It holds no line break, so line numbers are unaffected.
    if (bytes.startsWith(kByteOrderMark)) bytes = bytes.sliced(3);
    return decodeLines(bytes, CsvEncoding::Utf8, badLine);
}

std::optional<QString> asCp932(QByteArrayView bytes, int& badLine) {
    return decodeLines(bytes, CsvEncoding::Cp932, badLine);
}

QString unreadable(CsvEncoding encoding) {
    return encoding == CsvEncoding::Utf8
               ? QStringLiteral("UTF-8 として読めないバイトがあります。")
               : QStringLiteral("コードページ932（Shift_JIS）として読めないバイトがあります。");
}

}  // namespace

std::optional<CsvEncoding> csvEncodingNamed(const QString& name) {
    // Lowered once, so the names compared below must be written in lower case.
    const QString n = name.toLower();
    if (n == QStringLiteral("auto")) return CsvEncoding::Auto;
    if (n == QStringLiteral("utf-8") || n == QStringLiteral("utf8")) return CsvEncoding::Utf8;
    if (n == QStringLiteral("cp932") || n == QStringLiteral("shift_jis") ||
        n == QStringLiteral("shift-jis") || n == QStringLiteral("sjis") ||
        n == QStringLiteral("windows-31j"))
        return CsvEncoding::Cp932;
    return std::nullopt;
}

DecodedCsv decodeCsv(QByteArrayView bytes, CsvEncoding wanted) {
    DecodedCsv out;
    // An explicit code page 932 is final: UTF-8 is not tried, and a leading mark is not removed.
    if (wanted == CsvEncoding::Cp932) {
        out.used = CsvEncoding::Cp932;
        out.text = asCp932(bytes, out.badLine);
        if (!out.text) out.problem = unreadable(CsvEncoding::Cp932);
        return out;
    }
    out.text = asUtf8(bytes, out.badLine);
    // UTF-8 is the final answer when it worked, when it was asked for, or when the file opens with
    // its mark. A marked file with a bad byte is therefore refused and not read as code page 932.
    if (out.text || wanted == CsvEncoding::Utf8 || bytes.startsWith(kByteOrderMark)) {
        if (!out.text)
            out.problem = unreadable(CsvEncoding::Utf8) +
                          (wanted == CsvEncoding::Auto
                               ? QStringLiteral("（先頭に UTF-8 の印 BOM があります）")
                               : QString());
        return out;
    }
    // Saved because the second attempt overwrites badLine when it fails. When it succeeds, badLine
    // still holds the UTF-8 line, so it has a meaning only without text.
    const int utf8Line = out.badLine;
    out.used = CsvEncoding::Cp932;
    out.fellBack = true;
    out.text = asCp932(bytes, out.badLine);
    if (!out.text) {
        // The line named is where the encoding that read further stopped: most likely the
        // file's own, with one bad byte there.
        out.problem = QStringLiteral(
                          "UTF-8 としてもコードページ932（Shift_JIS）としても読めません"
                          "（読めないバイトが UTF-8 では %1 行に、コードページ932 では "
                          "%2 行にあります）。文字コードは --encoding で指定できます。")
                          .arg(utf8Line)
                          .arg(out.badLine);
        out.badLine = std::max(utf8Line, out.badLine);
    }
    return out;
}

QCommandLineOption csvEncodingOption() {
    return QCommandLineOption(
        QStringLiteral("encoding"),
        QStringLiteral("CSV の文字コード: utf-8、cp932（shift_jis）、auto（指定しないとき。UTF-8 "
                       "でなければ cp932）"),
        QStringLiteral("CODE"));
}

std::optional<CsvEncoding> csvEncodingOf(const Invocation& call) {
    if (!call.isSet(QStringLiteral("encoding"))) return CsvEncoding::Auto;
    const QString name = call.value(QStringLiteral("encoding"));
    const std::optional<CsvEncoding> encoding = csvEncodingNamed(name);
    if (!encoding)
        call.io.error({}, QStringLiteral("文字コード「%1」は読めません。utf-8、cp932（shift_jis）、"
                                         "auto のどれかを指定してください。")
                              .arg(name));
    return encoding;
}

QString fallBackNote() {
    return QStringLiteral("UTF-8 ではないので、コードページ932（Shift_JIS）として読みました。");
}
