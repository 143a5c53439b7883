/*
 * Runs formatDigitText over one table of values and settings and compares the whole returned
 * string, spaces included. A row supplies the value, the zero mode, the fill width, the shift and
 * the digit count, followed by the text expected in the cell. Taken together the rows fix the
 * order of work: zero handling, then filling, then shifting, then cutting to the last digits.
 */
#include <gtest/gtest.h>

#include "controls/digit_format.h"

namespace {

// The four ints stand in the order formatDigitText takes them. Two swapped numbers in a row still
// compile, so check new rows against this order.
struct FormatCase {
    const char* what;
    QVariant value;
    int zeroMode, fillZero, shift, keta;
    QString expected;
};

// Yields a 16-bit variant, not an int one, so v has to lie within -32768 to 32767 to arrive
// unchanged.
QVariant n(int v) { return QVariant::fromValue<qint16>(static_cast<qint16>(v)); }
// t("") is a valid variant holding an empty string, unlike QVariant(), which holds nothing; the
// table has rows for both.
QVariant t(const char* s) { return QString::fromUtf8(s); }

TEST(FormatDigitText, FollowsZeroModeFillShiftAndDigitCount) {
    // In "fill then shift", 0 in mode 1 is kept, fill 4 makes "0000", shift 1 appends a space, and
    // the last 4 characters are "000 ".
    const FormatCase cases[] = {
        {"zero unlit in mode 0", n(0), 0, 0, 0, 3, ""},
        {"zero shown in mode 1", n(0), 1, 0, 0, 3, "0"},
        {"zero filled in mode 1", n(0), 1, 3, 0, 3, "000"},
        {"zero unlit in mode 2", n(0), 2, 0, 0, 3, ""},
        {"zero shown in mode 3", n(0), 3, 0, 0, 3, "0"},
        {"minus one kept in mode 0", n(-1), 0, 0, 0, 3, "-1"},
        {"minus one kept in mode 1", n(-1), 1, 0, 0, 3, "-1"},
        {"minus one as zero in mode 2", n(-1), 2, 0, 0, 3, "0"},
        {"minus one as zero in mode 3", n(-1), 3, 0, 0, 3, "0"},
        {"minus one text as zero", t("-1"), 2, 0, 0, 3, "0"},
        {"empty text blank in mode 0", t(""), 0, 0, 0, 3, ""},
        {"empty text shown in mode 1", t(""), 1, 0, 0, 3, "0"},
        {"empty text stays blank in mode 2", t(""), 2, 0, 0, 3, ""},
        {"empty text shown in mode 3", t(""), 3, 0, 0, 3, "0"},
        {"zero text is zero", t("0"), 0, 0, 0, 3, ""},
        {"zero text shown in mode 1", t("0"), 1, 2, 0, 3, "00"},
        {"empty value is zero in mode 2", QVariant(), 2, 0, 0, 3, ""},
        {"empty value shown in mode 1", QVariant(), 1, 0, 0, 3, "0"},
        {"unknown mode changes nothing", n(0), 7, 0, 0, 3, "0"},
        {"negative mode changes nothing", t(""), -1, 0, 0, 3, ""},
        {"last digits of a long number", n(12345), 0, 0, 0, 4, "2345"},
        {"shift leaves the last position unlit", n(5), 0, 0, 1, 3, "5 "},
        {"shift of the whole cell", n(5), 0, 0, 3, 3, "   "},
        {"fill pads with zeros", n(7), 0, 3, 0, 3, "007"},
        {"fill keeps longer numbers", n(1234), 0, 2, 0, 4, "1234"},
        {"minus sign in front of the zeros", n(-5), 0, 3, 0, 4, "-005"},
        {"minus sign cut by the digit count", n(-5), 0, 3, 0, 3, "005"},
        {"fill then shift", n(0), 1, 4, 1, 4, "000 "},
        {"numeric text is filled", t(" 7 "), 0, 3, 0, 3, "007"},
        {"other text is never filled", t("abc"), 0, 3, 0, 3, "abc"},
        {"eights drawn as they are", t("8888"), 0, 0, 0, 4, "8888"},
        {"a blank text is not zero", t(" "), 1, 0, 0, 3, " "},
        {"negative fill fills nothing", n(5), 0, -2, 0, 3, "5"},
        {"digit count 0 draws four", n(12345), 0, 0, 0, 0, "2345"},
        {"whole doubles without decimals", QVariant(1234.0), 0, 0, 0, 4, "1234"},
        {"fractions rounded away from zero", QVariant(-2.5), 0, 2, 0, 4, "-03"},
        {"large fill is cut to the digits", n(42), 0, 30000, 0, 3, "042"},
    };
    // A failed EXPECT lets the loop go on, so one run reports each broken row by its label.
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatDigitText(c.value, c.zeroMode, c.fillZero, c.shift, c.keta), c.expected)
            << c.what;
}

}  // namespace
