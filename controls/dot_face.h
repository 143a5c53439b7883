#pragma once

#include <QByteArrayView>
#include <QFont>
#include <QString>

// The two Japanese faces the dot display prints its characters in.
enum class DotFace { Gothic, Mincho };

// Pixel sizes of the faces: 14 points and 12 points on a 96-dots-per-inch screen.
inline constexpr int kDotFontPixels = 19;
inline constexpr int kSmallDotFontPixels = 16;

// The font for a face: IPA faces with their fall-backs, drawn without smoothing.
QFont dotFont(DotFace face, int pixelSize);

// The code page 932 code of the first character of the bytes: lead byte x 256 + trail byte for
// a double-byte character, the byte itself below 0x100 otherwise; 0 for no bytes.
int firstCharCode(QByteArrayView cp932Bytes);

// The face of a name's piece under FontMode, from the code of its first character.
DotFace faceForName(int fontMode, int firstCode);

struct PrefixFaces {
    DotFace tsugi, wa;  // faces of "次" and "は"
};
// The faces of the "次は" prefix under TsugiwaFontMode; values outside 0 to 3 count as 0.
PrefixFaces faceForPrefix(int tsugiwaFontMode);

// Stop-name data may hold vertical forms; the line shows their horizontal forms.
QString horizontalForm(const QString& piece);
