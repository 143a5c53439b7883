/*
 * Chooses the typeface for pieces of the dot display's text and builds the fonts. firstCharCode
 * reduces a piece's code page 932 bytes to one number, which faceForName compares with code
 * ranges; faceForPrefix needs only its mode.
 */
#include "controls/dot_face.h"

#include <QStringList>

#include "platform/cp932.h"
#include "platform/japanese_faces.h"

QFont dotFont(DotFace face, int pixelSize) {
    QFont font;
    font.setFamilies(face == DotFace::Mincho ? minchoFamilies() : gothicFamilies());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

int firstCharCode(QByteArrayView cp932Bytes) {
    if (cp932Bytes.isEmpty()) return 0;
    const auto lead = static_cast<unsigned char>(cp932Bytes[0]);
    // A lead byte with no trail byte after it is returned alone; bytes 0x82 0xA0 give 0x82A0.
    if (cp932::isLeadByte(lead) && cp932Bytes.size() >= 2)
        return lead * 256 + static_cast<unsigned char>(cp932Bytes[1]);
    return lead;
}

// Codes below 0x8140, such as single-byte characters and the 0 for no bytes, are treated like
// kanji in modes 2 to 4. 0x82A0 is Mincho in mode 2, Gothic in mode 3 and, being past 0x829A,
// Mincho in mode 4.
DotFace faceForName(int fontMode, int firstCode) {
    // Full-width kana, symbols, digits and letters come before the first kanji at 0x889F.
    const bool nonKanji = firstCode >= 0x8140 && firstCode <= 0x889E;
    switch (fontMode) {
        case 1:
            return DotFace::Mincho;
        case 2:
            return nonKanji ? DotFace::Mincho : DotFace::Gothic;
        case 3:
            return nonKanji ? DotFace::Gothic : DotFace::Mincho;
        case 4:  // full-width digits and Latin letters
            return firstCode >= 0x824F && firstCode <= 0x829A ? DotFace::Gothic : DotFace::Mincho;
        default:
            return DotFace::Gothic;
    }
}

PrefixFaces faceForPrefix(int tsugiwaFontMode) {
    switch (tsugiwaFontMode) {
        case 1:
            return {DotFace::Gothic, DotFace::Mincho};
        case 2:
            return {DotFace::Mincho, DotFace::Mincho};
        case 3:
            return {DotFace::Mincho, DotFace::Gothic};
        default:
            return {DotFace::Gothic, DotFace::Gothic};
    }
}

QString horizontalForm(const QString& piece) {
    static const struct {
        char16_t vertical, horizontal;
    } kForms[] = {{u'丨', u'ー'}, {u'｜', u'－'}, {u'↓', u'→'}, {u'↑', u'←'}};
    // Longer pieces pass through unchanged, even when they contain one of these characters.
    if (piece.size() == 1)
        for (const auto& f : kForms)
            if (piece.front() == QChar(f.vertical)) return QString(QChar(f.horizontal));
    return piece;
}
