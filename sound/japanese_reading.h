#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// One word of a sentence as MeCab splits it.
struct Morpheme {
    QString surface;
    // The first field of the part of speech: "名詞", "助詞", "記号"...
    QString partOfSpeech;
    // The pronunciation in katakana ("ツギ", "ワ" for the particle は); empty when the dictionary
    // has none (unknown words, numbers).
    QString pronunciation;
    bool operator==(const Morpheme&) const = default;
};

// The longest text spoken at once, in UTF-16 code units: about three minutes of announcement.
inline constexpr qsizetype kMaxSpokenLength = 1000;

// The part of a text that is spoken: the first kMaxSpokenLength code units, never cutting a
// character in two; the rest is left unread, so that no text, however long, holds the speech
// thread or its memory for long.
QString spokenPart(const QString& text);

// What MeCab is given: half-width katakana made full-width, full-width digits made ASCII.
QString normalizeForReading(const QString& text);

// A whole number written in ASCII digits read as a Japanese number: "210" gives "ニヒャクジュウ",
// "3000" "サンゼン", "10000" "イチマン". A number that starts with 0 (and is not 0) or has more
// than 16 digits is read digit by digit.
QString readNumber(QStringView digits);

// The katakana the voice speaks for a sentence: the dictionary's pronunciations, with the words of
// bus announcements it reads otherwise fixed (お降り オオリ, 方 after の カタ, 後払い アトバライ,
// 整理券 セイリケン, 前 マエ), numbers read as numbers, hiragana and katakana of unknown words
// kept in katakana, clause marks kept as "、" and "。", and anything unreadable left out.
QString katakanaReading(const std::vector<Morpheme>& morphemes);
