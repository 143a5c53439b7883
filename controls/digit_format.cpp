/*
 * Turns a cell's value into the characters a digit cell draws. formatDigitText first reads the
 * value as a number to apply the zero mode, which may swap it for a 0 or an empty text, then reads
 * the result again to choose between zero filling and the plain form. Shift blanks follow, and the
 * cut to the cell's positions comes last.
 */
#include "controls/digit_format.h"

#include <QLocale>
#include <cmath>

#include "controls/digit_size_class.h"

namespace {

// Bool is absent, so a bool is no number here and is drawn through toString().
bool isIntegerType(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Char:
            return true;
        default:
            return false;
    }
}

bool isFloatType(const QVariant& v) {
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

bool isBlank(const QVariant& v) {
    return !v.isValid() || v.isNull() ||
           (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// Numbers in their plain form: 1234 -> "1234", -1 -> "-1", whole doubles without decimals.
QString plainText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    if (isFloatType(v)) {
        const double d = v.toDouble();
        // The limit keeps the cast well inside qint64, and the cast turns -0.0 into "0".
        // Fractions, infinities and magnitudes from 1e15 up take the 15-digit form.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

// At least `digits` digits with leading zeros, the minus sign in front; fractions are rounded
// half away from zero.
QString zeroFilled(const QVariant& v, double number, int digits) {
    QString magnitude;
    bool negative;
    // The unsigned long types can exceed qlonglong and would come out negative, so they go through
    // the double, as floats and texts do.
    if (isIntegerType(v) && v.typeId() != QMetaType::ULongLong && v.typeId() != QMetaType::ULong) {
        const qlonglong n = v.toLongLong();
        negative = n < 0;
        // Dropping the sign from the text avoids negating the lowest qlonglong, which has no
        // positive counterpart.
        magnitude = QString::number(n).remove(QLatin1Char('-'));
    } else {
        const double r = std::round(number);
        // Tested after rounding, so -0.4 gets no minus, while -2.5 at 4 digits gives "-0003".
        negative = r < 0;
        magnitude = QString::number(std::fabs(r), 'f', 0);
    }
    if (magnitude.size() < digits) magnitude.prepend(QString(digits - magnitude.size(), u'0'));
    return negative ? QLatin1Char('-') + magnitude : magnitude;
}

}  // namespace

std::optional<double> numberFromCellValue(const QVariant& value) {
    if (isIntegerType(value) || isFloatType(value)) {
        const double d = value.toDouble();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    if (isText(value)) {
        bool ok = false;
        const double d = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        if (ok && std::isfinite(d)) return d;
    }
    return std::nullopt;
}

QString formatDigitText(const QVariant& value, int zeroMode, int fillZero, int shift, int keta) {
    const int positions = normalisedKeta(keta);
    const std::optional<double> number = numberFromCellValue(value);
    const bool blank = isBlank(value);
    // An empty value counts as zero as well as blank; the empty text is blank but never a number.
    const bool zero = !value.isValid() || value.isNull() || (number && *number == 0);
    const bool minusOne = number && *number == -1;

    QVariant v = value;
    const QVariant emptyText = QString();
    const QVariant integerZero = 0;
    switch (zeroMode) {
        case 0:
            if (zero || blank) v = emptyText;
            break;
        case 1:
            if (zero || blank) v = integerZero;
            break;
        case 2:
            // Here -1 shows as 0 while a real 0 goes dark; with fillZero 3 the -1 becomes "000".
            if (minusOne)
                v = integerZero;
            else if (zero)
                v = emptyText;
            break;
        case 3:
            if (minusOne || zero || blank) v = integerZero;
            break;
        default:
            break;
    }

    QString text;
    // Read from v, not value: a zero swapped for the empty text has no number, so it is not filled
    // back to "0000".
    const std::optional<double> filledNumber = numberFromCellValue(v);
    if (filledNumber && fillZero > 0) {
        // Only the last positions are drawn, so more zeros than positions change nothing.
        text = zeroFilled(v, *filledNumber, std::min(fillZero, positions + 1));
    } else {
        text = plainText(v);
    }
    if (shift >= 1) text += QString(std::min(shift, positions), u' ');
    // Leading characters are lost first, a minus sign included: 12345 at keta 4 gives "2345".
    return text.right(positions);
}
