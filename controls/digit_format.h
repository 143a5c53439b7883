#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// A cell's value read as a number: a number, or a text that reads as one (surrounding blanks
// allowed). Empty values, other texts and non-finite numbers are not numbers.
std::optional<double> numberFromCellValue(const QVariant& value);

// The text a digit cell draws for a value: zero handling by zeroMode, zero filling to fillZero
// digits, shift blanks at the right, then the last keta characters. Blanks and characters the
// face does not know leave their positions unlit.
QString formatDigitText(const QVariant& value, int zeroMode, int fillZero, int shift, int keta);
