#pragma once

#include <QFont>
#include <QStringList>

// The Japanese faces of the program, each with the usual fall-backs where it is not installed.
inline QStringList gothicFamilies() {
    return {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL Gothic")};
}

// The proportional Gothic, for texts set in "ＭＳ Ｐゴシック" on the device: the options dialog,
// label 1's words.
inline QStringList proportionalGothicFamilies() {
    return {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
            QStringLiteral("VL Gothic")};
}

inline QStringList minchoFamilies() {
    return {QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho"),
            QStringLiteral("Noto Serif CJK JP"), QStringLiteral("VL Gothic")};
}

// The Gothic at a size in pixels, as the built-in panel picture prints its words.
inline QFont gothicFont(int pixelSize, bool bold) {
    QFont f;
    f.setFamilies(gothicFamilies());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
