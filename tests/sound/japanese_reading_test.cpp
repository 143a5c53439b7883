/*
 * Checks the text steps that come before speech: making characters ordinary, cutting a long text,
 * reading digits as numbers, and joining the words' pronunciations into one katakana string. The
 * words are built by hand, so these tests need neither MeCab nor its dictionary.
 */
#include "sound/japanese_reading.h"

#include <gtest/gtest.h>

namespace {

// The cases cover the sound changes (300, 600, 800, 3000, 8000) and the leading one, which is
// spoken in 10000 but not in 10, 100 or 1000. A number that starts with 0 is read digit by digit,
// and a text that is empty or holds a non-digit gives an empty reading.
TEST(JapaneseReading, NumbersReadAsJapaneseNumbers) {
    const std::pair<const char*, const char16_t*> cases[] = {
        {"0", u"ゼロ"},
        {"7", u"ナナ"},
        {"10", u"ジュウ"},
        {"14", u"ジュウヨン"},
        {"99", u"キュウジュウキュウ"},
        {"100", u"ヒャク"},
        {"210", u"ニヒャクジュウ"},
        {"300", u"サンビャク"},
        {"600", u"ロッピャク"},
        {"800", u"ハッピャク"},
        {"1000", u"セン"},
        {"3000", u"サンゼン"},
        {"8000", u"ハッセン"},
        {"1234", u"センニヒャクサンジュウヨン"},
        {"10000", u"イチマン"},
        {"10010", u"イチマンジュウ"},
        {"20000000", u"ニセンマン"},
        {"10000000", u"センマン"},
        {"100000000", u"イチオク"},
        {"0120", u"ゼロイチニゼロ"},
        {"", u""},
        {"1a", u""},
    };
    for (const auto& [digits, reading] : cases)
        EXPECT_EQ(readNumber(QString::fromLatin1(digits)), QString::fromUtf16(reading)) << digits;
}

// An empty pronunciation makes a word without a dictionary reading, as the numbers and unknown
// words below are.
Morpheme word(const char16_t* surface, const char16_t* pos, const char16_t* pronunciation) {
    return {QString::fromUtf16(surface), QString::fromUtf16(pos),
            QString::fromUtf16(pronunciation)};
}

struct ReadingCase {
    const char* name;
    std::vector<Morpheme> words;
    const char16_t* reading;
};

// Sentences as MeCab's IPA dictionary splits them, with its pronunciations.
TEST(JapaneseReading, BusWordsNumbersAndPausesAreReadAsAnnouncements) {
    const Morpheme no = word(u"の", u"助詞", u"ノ");
    const Morpheme yen = word(u"円", u"名詞", u"エン");
    // Some readings depend on neighbours: 1, comma and 000 must be joined before they are read, or
    // the comma would split 1000, and 14 ends in ヨ instead of ヨン because 円 follows. An opening
    // bracket followed by 、 gives a single pause, and a closing one before 。 leaves just the full
    // stop.
    const ReadingCase cases[] = {
        {"お降り and 方 after の",
         {word(u"お", u"接頭詞", u"オ"), word(u"降り", u"名詞", u"フリ"), no,
          word(u"方", u"名詞", u"ホー"), word(u"は", u"助詞", u"ワ")},
         u"オオリノカタワ"},
        {"方 elsewhere keeps its reading",
         {word(u"この", u"連体詞", u"コノ"), word(u"方", u"名詞", u"ホー")},
         u"コノホー"},
        {"後払い and 整理券",
         {word(u"後払い", u"名詞", u"ゴバライ"), word(u"整理", u"名詞", u"セイリ"),
          word(u"券", u"名詞", u"ケン")},
         u"アトバライセイリケン"},
        {"a number with its counter", {word(u"210", u"名詞", u""), yen}, u"ニヒャクジュウエン"},
        {"thousands written with a comma",
         {word(u"1", u"名詞", u""), word(u",", u"名詞", u""), word(u"000", u"名詞", u""), yen},
         u"センエン"},
        {"a decimal",
         {word(u"3", u"名詞", u""), word(u".", u"名詞", u""), word(u"5", u"名詞", u"")},
         u"サンテンゴ"},
        {"four yen", {word(u"14", u"名詞", u""), yen}, u"ジュウヨエン"},
        {"pauses: brackets part clauses, one mark at a time, none at the start",
         {word(u"「", u"記号", u"「"), word(u"車庫", u"名詞", u"シャコ"),
          word(u"（", u"記号", u"（"), word(u"、", u"記号", u"、"),
          word(u"終点", u"名詞", u"シューテン"), word(u"）", u"記号", u"）"),
          word(u"。", u"記号", u"。")},
         u"シャコ、シューテン。"},
        {"unknown words: kana kept in katakana, kanji and symbols left out",
         {word(u"ばす", u"名詞", u""), word(u"ABC", u"名詞", u""), word(u"〒", u"記号", u"〒"),
          word(u"鑾", u"名詞", u"")},
         u"バスABC"},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(katakanaReading(c.words), QString::fromUtf16(c.reading));
    }
}

// ﾊ and its separate voicing mark become the one character バ. The full-width letters must stay as
// they are, so a general compatibility normalisation would fail here.
TEST(JapaneseReading, HalfWidthKanaAndFullWidthDigitsAreMadeOrdinary) {
    EXPECT_EQ(normalizeForReading(QStringLiteral("ﾊﾞｽ停２１０円、ＡＢＣ")),
              QStringLiteral("バス停210円、ＡＢＣ"));
}

// A line of a hundred megabytes is spoken as its first thousand code units, and a character
// outside the basic plane at the cut is left out whole.
TEST(JapaneseReading, OnlyTheStartOfAVeryLongTextIsSpoken) {
    // Ten code units a hundred times make exactly 1000, the longest text that is kept whole.
    const QString line = QStringLiteral("次は、市役所前です。").repeated(100);
    EXPECT_EQ(spokenPart(line), line);
    const QString longer = line + QStringLiteral("お降りの方は");
    EXPECT_EQ(spokenPart(longer), line);
    const QString huge(50 * 1024 * 1024, u'あ');
    EXPECT_EQ(spokenPart(huge).size(), kMaxSpokenLength);
    // 999 units and a surrogate pair make 1001, so a plain cut at 1000 would leave half a
    // character.
    const QString surrogateAtCut = line.left(kMaxSpokenLength - 1) + QStringLiteral("𠮷");
    EXPECT_EQ(spokenPart(surrogateAtCut), line.left(kMaxSpokenLength - 1));
}

}  // namespace
