#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Japanese ANSI code page (Windows code page 932, "windows-31j"). Route files, announcement
// files, the settings file and every text handed to the resource library use it; inside, text is
// QString. Convert only at those boundaries.
namespace cp932 {

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

// The characters of the text that the code page cannot hold unchanged (encoding and decoding
// again gives another text), each once, in the order they first appear: "é" and "〜" (U+301C,
// which would come back as "～" U+FF5E) of "café〜.bmp".
QString unheldCharacters(QStringView text);
// Those characters as a message names them, "U+00E9「é」、U+301C「〜」"; empty when there are none.
QString namedUnheldCharacters(QStringView text);

// True when the byte opens a double-byte character of code page 932.
constexpr bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace cp932
