#pragma once

#include <QString>
#include <vector>

// Stop names as the panel's dot display can show them. The display cuts a name every two bytes
// of code page 932, so a single-byte character (ASCII, half-width katakana) throws the rest of
// the name out of step; names are written in their full-width forms instead.

// The name with ASCII letters, digits, signs and spaces and half-width katakana (their voiced
// marks joined to the kana before them) in full width; other characters as they are.
QString fullWidthName(const QString& name);

// True when the name holds a character that code page 932 writes in one byte.
bool hasSingleByteCharacters(const QString& name);

// The warning of such a name: the display will split it.
QString singleByteNameText(const QString& name);

// A character that code page 932 cannot hold, as "「𠮷」(U+20BB7)".
QString characterText(char32_t c);

// The name with every character that code page 932 cannot hold replaced by "〓", and those
// characters in order.
QString replaceUnwritable(const QString& name, std::vector<char32_t>& replaced);
