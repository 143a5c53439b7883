/*
 * Works out a ticket barcode in two steps: barcodeDigits() turns a route and stop into a digit
 * string, and barcodeElements() turns digits into alternating bar and space widths. The pattern
 * tables are indexed by digit value, so the second step needs a string of decimal digits only.
 */
#include "reslib/barcode.h"

#include <array>

namespace VelkP4Res {

namespace {

// Seven elements a character, bar first; '1' a wide element.
constexpr std::array<const char*, 10> kNw7Digits{"0000011", "0000110", "0001001", "1100000",
                                                 "0010010", "1000010", "0100001", "0100100",
                                                 "0110000", "1001000"};
constexpr const char* kNw7StartStopA = "0011010";

// Five elements a digit, '1' wide; ITF's start is four narrow elements and its stop wide, narrow,
// narrow.
constexpr std::array<const char*, 10> kItfDigits{"00110", "10001", "01001", "11000", "00101",
                                                 "10100", "01100", "00011", "10010", "01010"};

int digitsOf(long long value) { return static_cast<int>(QString::number(value).size()); }

QString padded(long long value, long long highest) {
    return QString::number(value).rightJustified(digitsOf(highest), QLatin1Char('0'));
}

}  // namespace

std::optional<QString> barcodeDigits(const TicketPlugin& p, int route, int stop) {
    if (route < 1 || route > p.maxRoute || stop < p.stopFirst || stop > p.stopLast)
        return std::nullopt;
    const long long span = p.stopLast - p.stopFirst + 1;
    // With stops 1 to 20 and maxRoute 50, route 3 and stop 5 give 2 x 20 + 4 + 1 = 45; the highest
    // number is 1000, so the result is 0045.
    if (p.scheme == BarcodeScheme::Sequential)
        return padded((route - 1) * span + (stop - p.stopFirst) + 1, p.maxRoute * span);
    // The same ticket with direction 1 gives 03, 1 and 05, so 03105.
    return padded(route, p.maxRoute) + QString::number(p.direction) + padded(stop, p.stopLast);
}

std::vector<int> barcodeElements(Symbology symbology, const QString& digits, int narrow, int wide) {
    std::vector<int> out;
    const auto put = [&](const char* pattern) {
        for (const char* c = pattern; *c; ++c) out.push_back(*c == '1' ? wide : narrow);
    };
    if (symbology == Symbology::Nw7) {
        put(kNw7StartStopA);
        for (QChar d : digits) {
            // A character has seven elements and so ends with a bar; this space keeps the next one
            // starting on a bar.
            out.push_back(narrow);
            put(kNw7Digits[static_cast<std::size_t>(d.digitValue())]);
        }
        out.push_back(narrow);
        put(kNw7StartStopA);
        return out;
    }
    QString even = digits;
    if (even.size() % 2) even.prepend(QLatin1Char('0'));
    put("0000");
    for (qsizetype i = 0; i < even.size(); i += 2) {
        // For the pair 12, bars 10001 and spaces 01001 interleave to 1001000011.
        const char* bars = kItfDigits[static_cast<std::size_t>(even[i].digitValue())];
        const char* spaces = kItfDigits[static_cast<std::size_t>(even[i + 1].digitValue())];
        for (int k = 0; k < 5; ++k) {
            out.push_back(bars[k] == '1' ? wide : narrow);
            out.push_back(spaces[k] == '1' ? wide : narrow);
        }
    }
    put("100");
    return out;
}

}  // namespace VelkP4Res
