/*
 * Prepares stop names for a display that takes text two bytes at a time. fullWidthName() widens
 * ASCII and half-width kana, hasSingleByteCharacters() finds names that hold one-byte characters,
 * and replaceUnwritable() puts 〓 in place of what does not survive CP932. The other two functions
 * word the messages. Each works on its arguments alone and keeps no state.
 */
#include "tools/fareunit_tool/feed_names.h"

#include <QList>

#include "platform/cp932.h"

namespace {

// Full-width katakana of the half-width ones from U+FF66 (ｦ) to U+FF9D (ﾝ), and of U+FF61 to
// U+FF65 (｡｢｣､･).
constexpr char16_t kKana[] =
    u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    u"ハヒフヘホマミムメモヤユヨラリルレロワン";
constexpr char16_t kSigns[] = u"。「」、・";

bool takesVoicedMark(char16_t kana) {
    return (kana >= u'カ' && kana <= u'ト' && kana != u'ッ') || (kana >= u'ハ' && kana <= u'ホ') ||
           kana == u'ウ';
}

bool takesSemiVoicedMark(char16_t kana) { return kana >= u'ハ' && kana <= u'ホ'; }

// The kana with its voiced (゛) or semi-voiced (゜) mark, or 0 when it has no such form.
char16_t withMark(char16_t kana, bool semi) {
    if (semi) {
        if (!takesSemiVoicedMark(kana)) return 0;
        // The plain kana from ハ to ホ lie three apart, each followed by its voiced and semi-voiced
        // form, so the remainder is 0 for them and 2 is added: ハ becomes パ.
        return static_cast<char16_t>(kana + 2 - (kana - u'ハ') % 3);
    }
    // ヴ does not follow ウ in Unicode, so the step of one below would give another kana.
    if (kana == u'ウ') return u'ヴ';
    if (!takesVoicedMark(kana)) return 0;
    // In the full-width table each voiced kana follows its plain one.
    return static_cast<char16_t>(kana + 1);
}

}  // namespace

QString fullWidthName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c == u' ') {
            out += QChar(u'\u3000');
        } else if (c >= 0x21 && c <= 0x7E) {
            out += QChar(static_cast<char16_t>(c - 0x21 + 0xFF01));
        } else if (c >= 0xFF61 && c <= 0xFF65) {
            out += QChar(kSigns[c - 0xFF61]);
        } else if (c >= 0xFF66 && c <= 0xFF9D) {
            char16_t kana = kKana[c - 0xFF66];
            // In half-width text the mark is a character of its own: ｶﾞ is two characters and
            // becomes the one ガ, and the used mark is skipped. After ｱ it joins nothing and is
            // widened alone in the next round.
            if (i + 1 < name.size()) {
                const char16_t mark = name[i + 1].unicode();
                const char16_t joined = mark == 0xFF9E   ? withMark(kana, false)
                                        : mark == 0xFF9F ? withMark(kana, true)
                                                         : 0;
                if (joined) {
                    kana = joined;
                    ++i;
                }
            }
            out += QChar(kana);
        } else if (c == 0xFF9E) {
            out += QChar(u'゛');
        } else if (c == 0xFF9F) {
            out += QChar(u'゜');
        } else {
            out += name[i];
        }
    }
    return out;
}

bool hasSingleByteCharacters(const QString& name) {
    for (QChar c : name)
        if (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) return true;
    return false;
}

QString singleByteNameText(const QString& name) {
    return QStringLiteral(
               "停留所名「%1」に半角の文字があります。表示器は 2 バイトずつ区切って示すので、"
               "その後の文字が別の文字になります（route build --full-width で全角に"
               "できます）。")
        .arg(name);
}

QString characterText(char32_t c) {
    return QStringLiteral("「%1」(U+%2)")
        .arg(QString::fromUcs4(&c, 1),
             QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
}

QString replaceUnwritable(const QString& name, std::vector<char32_t>& replaced) {
    // A name that survives encoding and decoding unchanged is returned as it is; otherwise each
    // character is put through the same round trip alone.
    if (cp932::decode(cp932::encode(name)) == name) return name;
    QString out;
    for (qsizetype i = 0; i < name.size();) {
        // A surrogate pair is tested as one character, so it gives one 〓 and one entry in
        // replaced.
        const qsizetype width = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString one = name.mid(i, width);
        if (cp932::decode(cp932::encode(one)) == one) {
            out += one;
        } else {
            out += QChar(u'〓');
            replaced.push_back(one.toUcs4().value(0));
        }
        i += width;
    }
    return out;
}
