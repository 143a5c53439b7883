#include "sound/japanese_reading.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Words that MeCab's dictionary reads otherwise than a bus announcement does: the pieces MeCab
// splits them into (parted by "|"), their reading, and the word that must stand before them
// (empty: any).
struct ReadingFix {
    std::u16string_view pieces;
    std::u16string_view reading;
    std::u16string_view after;
};

constexpr ReadingFix kReadingFixes[] = {
    {u"お|降り", u"オオリ", u""},      // お降り: not オフリ
    {u"方", u"カタ", u"の"},           // お降りの方: the passenger, not the direction
    {u"後払い", u"アトバライ", u""},   // not ゴバライ
    {u"整理|券", u"セイリケン", u""},  // the numbered ticket
    {u"前", u"マエ", u""},             // stop names: 市民病院前, not ゼン
};

constexpr std::array<std::u16string_view, 10> kDigits = {
    u"ゼロ", u"イチ", u"ニ", u"サン", u"ヨン", u"ゴ", u"ロク", u"ナナ", u"ハチ", u"キュウ"};

bool isAsciiDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString digitByDigit(QStringView digits) {
    QString out;
    for (QChar c : digits) out += toQString(kDigits[static_cast<std::size_t>(c.unicode() - u'0')]);
    return out;
}

// A group of four digits at most, 1 to 9999 (0 reads as nothing).
QString readGroup(int n) {
    // Sounds change after some digits: サンビャク, ロッピャク, ハッピャク, サンゼン, ハッセン.
    static const std::u16string_view thousands[10] = {
        u"",       u"セン",     u"ニセン",   u"サンゼン", u"ヨンセン",
        u"ゴセン", u"ロクセン", u"ナナセン", u"ハッセン", u"キュウセン"};
    static const std::u16string_view hundreds[10] = {
        u"",         u"ヒャク",     u"ニヒャク",   u"サンビャク", u"ヨンヒャク",
        u"ゴヒャク", u"ロッピャク", u"ナナヒャク", u"ハッピャク", u"キュウヒャク"};
    QString out = toQString(thousands[n / 1000]) + toQString(hundreds[n / 100 % 10]);
    const int tens = n / 10 % 10;
    if (tens > 1) out += toQString(kDigits[static_cast<std::size_t>(tens)]);
    if (tens > 0) out += QStringLiteral("ジュウ");
    if (n % 10 > 0) out += toQString(kDigits[static_cast<std::size_t>(n % 10)]);
    return out;
}

QString hiraganaToKatakana(QStringView text) {
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        out += (u >= 0x3041 && u <= 0x3096) ? QChar(static_cast<char16_t>(u + 0x60)) : c;
    }
    return out;
}

bool isKatakana(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC;  // letters and the long vowel mark ー
}

bool isLatinLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// What the voice can say of a word without a pronunciation: its kana and latin letters.
QString sayable(QStringView surface) {
    QString out;
    for (QChar c : hiraganaToKatakana(surface))
        if (isKatakana(c) || isLatinLetter(c)) out += c;
    return out;
}

// A symbol is a pause: a full stop ends a sentence, commas, brackets and the like part clauses.
QChar pauseOf(QStringView surface) {
    static const QString fullStops = QStringLiteral("。．.！!？?");
    static const QString clauseMarks =
        QStringLiteral("、，,・（）()「」『』［］[]【】〈〉《》：:；;　 ");
    if (surface.size() != 1) return {};
    if (fullStops.contains(surface[0])) return u'。';
    if (clauseMarks.contains(surface[0])) return u'、';
    return {};
}

void addPause(QString& out, QChar mark) {
    if (out.isEmpty()) return;
    if (out.endsWith(u'、') || out.endsWith(u'。')) {
        if (mark == u'。') out.back() = mark;
        return;
    }
    out += mark;
}

// The fix that applies at morpheme i, if any, and how many morphemes it takes.
const ReadingFix* fixAt(const std::vector<Morpheme>& words, std::size_t i, std::size_t& taken) {
    for (const ReadingFix& fix : kReadingFixes) {
        const QStringList pieces = toQString(fix.pieces).split(u'|');
        const auto count = static_cast<std::size_t>(pieces.size());
        if (i + count > words.size()) continue;
        if (!fix.after.empty() && (i == 0 || words[i - 1].surface != toQString(fix.after)))
            continue;
        bool match = true;
        for (std::size_t k = 0; k < count && match; ++k)
            match = words[i + k].surface == pieces[static_cast<qsizetype>(k)];
        if (!match) continue;
        taken = count;
        return &fix;
    }
    return nullptr;
}

// Reads the number that starts at morpheme i ("1", ",", "000" and "3", ".", "5" are one number)
// and returns how many morphemes it took.
std::size_t readNumberAt(const std::vector<Morpheme>& words, std::size_t i, QString& out) {
    QString whole = words[i].surface;
    std::size_t n = 1;
    while (i + n + 1 < words.size() && words[i + n].surface == QLatin1String(",") &&
           words[i + n + 1].surface.size() == 3 && isAsciiDigits(words[i + n + 1].surface)) {
        whole += words[i + n + 1].surface;
        n += 2;
    }
    QString reading = readNumber(whole);
    if (i + n + 1 < words.size() && words[i + n].surface == QLatin1String(".") &&
        isAsciiDigits(words[i + n + 1].surface)) {
        reading += QStringLiteral("テン") + digitByDigit(words[i + n + 1].surface);
        n += 2;
    }
    // 4円 is ヨエン, not ヨンエン.
    if (i + n < words.size() && words[i + n].surface == QStringLiteral("円") &&
        reading.endsWith(QStringLiteral("ヨン")))
        reading.chop(1);
    out += reading;
    return n;
}

}  // namespace

QString spokenPart(const QString& text) {
    if (text.size() <= kMaxSpokenLength) return text;
    qsizetype end = kMaxSpokenLength;
    if (text[end - 1].isHighSurrogate()) --end;
    return text.left(end);
}

QString normalizeForReading(const QString& text) {
    QString out;
    QString halfWidth;
    const auto flush = [&] {
        out += halfWidth.normalized(QString::NormalizationForm_KC);
        halfWidth.clear();
    };
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF61 && u <= 0xFF9F) {  // half-width katakana, with their sound marks
            halfWidth += c;
            continue;
        }
        flush();
        out += (u >= 0xFF10 && u <= 0xFF19) ? QChar(static_cast<char16_t>(u - 0xFF10 + u'0')) : c;
    }
    flush();
    return out;
}

QString readNumber(QStringView digits) {
    if (!isAsciiDigits(digits)) return {};
    if (digits == u"0") return toQString(kDigits[0]);
    if (digits[0] == u'0' || digits.size() > 16) return digitByDigit(digits);
    static const std::u16string_view units[4] = {u"", u"マン", u"オク", u"チョウ"};
    QString out;
    const qsizetype groups = (digits.size() + 3) / 4;
    for (qsizetype g = 0; g < groups; ++g) {
        // Groups of four digits from the left; the first may be shorter.
        const qsizetype end = digits.size() - (groups - 1 - g) * 4;
        const qsizetype start = std::max<qsizetype>(0, end - 4);
        const int value = digits.mid(start, end - start).toInt();
        if (value == 0) continue;
        const QString unit = toQString(units[groups - 1 - g]);
        // 一万 is イチマン, while 一千万 is only センマン.
        out += (value == 1 && !unit.isEmpty() ? QStringLiteral("イチ") : readGroup(value)) + unit;
    }
    return out;
}

QString katakanaReading(const std::vector<Morpheme>& words) {
    QString out;
    for (std::size_t i = 0; i < words.size();) {
        const Morpheme& w = words[i];
        std::size_t taken = 0;
        if (const ReadingFix* fix = fixAt(words, i, taken)) {
            out += toQString(fix->reading);
            i += taken;
            continue;
        }
        if (isAsciiDigits(w.surface)) {
            i += readNumberAt(words, i, out);
            continue;
        }
        if (const QChar mark = pauseOf(w.surface); !mark.isNull()) {
            addPause(out, mark);
        } else if (!w.pronunciation.isEmpty() && w.partOfSpeech != QStringLiteral("記号")) {
            out += w.pronunciation;
        } else {
            out += sayable(w.surface);
        }
        ++i;
    }
    return out;
}
