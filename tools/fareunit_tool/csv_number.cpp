/*
 * Helpers that judge and display single CSV fields and rows: strict whole numbers, header
 * detection, visible control characters and the width of a row.
 */
#include "tools/fareunit_tool/csv_number.h"

#include <algorithm>
#include <limits>

std::optional<std::int64_t> csvWholeNumber(QStringView text) {
    text = text.trimmed();
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) i = 1;
    // Refuses an empty field and a lone sign.
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    bool huge = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        // Checked before each digit is added, so value cannot overflow. "99999999999" is marked
        // huge at its eleventh digit, while "9999999999" comes back as itself, still beyond 32
        // bits.
        if (value > std::numeric_limits<std::int32_t>::max())
            huge = true;
        else
            value = value * 10 + (c - u'0');
    }
    if (huge)
        return negative ? std::numeric_limits<std::int64_t>::min()
                        : std::numeric_limits<std::int64_t>::max();
    return negative ? -value : value;
}

bool isHeaderRow(const CsvRow& row) {
    if (row.fields.size() < 2) return false;
    const QString& second = row.fields[1].text;
    return !second.trimmed().isEmpty() &&
           std::none_of(second.begin(), second.end(), [](QChar c) { return c.isDigit(); });
}

QString visibleText(const QString& text) {
    QString shown = text;
    for (QChar& c : shown)
        if (c.unicode() < 0x20) c = QChar(char16_t(0x2400 + c.unicode()));
    return shown;
}

int filledFieldCount(const CsvRow& row) {
    int count = static_cast<int>(row.fields.size());
    // Only trailing blanks are dropped: "5,,7,," counts three fields, the empty one in the middle
    // included.
    while (count > 1 && row.fields[static_cast<std::size_t>(count - 1)].text.trimmed().isEmpty())
        --count;
    return count;
}
