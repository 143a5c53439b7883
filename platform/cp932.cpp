#include "platform/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

}  // namespace

// A converter keeps what it could not finish (a lone lead byte, a lone high surrogate) for the
// next call; every call here stands alone, so that state is dropped after each, as a converter
// made for the call would drop it.
QByteArray encode(QStringView text) {
    QStringEncoder& encoder = converters().encoder;
    QByteArray bytes = encoder.encode(text);
    encoder.resetState();
    return bytes;
}

QString decode(QByteArrayView bytes) {
    QStringDecoder& decoder = converters().decoder;
    QString text = decoder.decode(bytes);
    decoder.resetState();
    return text;
}

QString unheldCharacters(QStringView text) {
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

}  // namespace cp932
