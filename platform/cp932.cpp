#include "platform/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace cp932 {

namespace {

// The ICU-backed "windows-31j" maps "～" to 81 60 and "－" to 81 7C as the Windows code page does;
// plain "Shift_JIS" tables differ there, so only this name is used.
constexpr const char* kCodecName = "windows-31j";

// Opening an ICU converter looks the name up in ICU's alias tables and builds the converter's
// state, which costs far more than converting a stop name. Each thread keeps one encoder and one
// decoder for its whole life (the GUI, the speech engine and the render threads all convert), so
// no converter is ever shared between threads.
struct Converters {
    QStringEncoder encoder{kCodecName};
    QStringDecoder decoder{kCodecName};
};

Converters& converters() {
    thread_local Converters perThread;
    return perThread;
}

// Code page 932 shares ASCII with Unicode except three control codes that ICU's table swaps
// (0x1A, 0x1C and 0x7F). Text of the other ASCII codes alone, as paths and most settings are,
// is converted without a converter, so none is opened until a Japanese text comes.
constexpr bool isPlainAscii(char16_t c) { return c < 0x80 && c != 0x1A && c != 0x1C && c != 0x7F; }

bool plainAscii(QStringView text) {
    for (const QChar c : text)
        if (!isPlainAscii(c.unicode())) return false;
    return true;
}

bool plainAscii(QByteArrayView bytes) {
    for (const char b : bytes)
        if (!isPlainAscii(static_cast<unsigned char>(b))) return false;
    return true;
}

}  // namespace

// A converter keeps what it could not finish (a lone lead byte, a lone high surrogate) for the
// next call; every call here stands alone, so that state is dropped after each, as a converter
// made for the call would drop it.
QByteArray encode(QStringView text) {
    // Never null, as the encoder's result is not.
    if (plainAscii(text)) return text.isEmpty() ? QByteArray("", 0) : text.toLatin1();
    QStringEncoder& encoder = converters().encoder;
    QByteArray bytes = encoder.encode(text);
    encoder.resetState();
    return bytes;
}

QString decode(QByteArrayView bytes) {
    if (plainAscii(bytes))
        return bytes.isEmpty() ? QString(QLatin1StringView("")) : QString::fromLatin1(bytes);
    QStringDecoder& decoder = converters().decoder;
    QString text = decoder.decode(bytes);
    decoder.resetState();
    return text;
}

QString unheldCharacters(QStringView text) {
    if (decode(encode(text)) == text) return {};  // the usual case, at once
    QString unheld;
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the basic plane is one surrogate pair.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QStringView one = text.sliced(i, length);
        if (decode(encode(one)) != one && !unheld.contains(one)) unheld += one;
        i += length;
    }
    return unheld;
}

QString namedUnheldCharacters(QStringView text) {
    const QString unheld = unheldCharacters(text);
    QStringList named;
    for (qsizetype i = 0; i < unheld.size();) {
        const char32_t code = QStringView(unheld).sliced(i).toUcs4().front();
        const qsizetype length = QChar::requiresSurrogates(code) ? 2 : 1;
        const QString hex = QString::number(code, 16).toUpper().rightJustified(4, u'0');
        named << QStringLiteral("U+%1「%2」").arg(hex, unheld.mid(i, length));
        i += length;
    }
    return named.join(QStringLiteral("、"));
}

}  // namespace cp932
