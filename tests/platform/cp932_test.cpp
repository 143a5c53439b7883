#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/cp932.h"
#include "platform/twips.h"

namespace {

struct Cp932Case {
    const char16_t* text;
    QByteArray bytes;
};

TEST(Cp932, EncodesAndDecodesAsTheWindowsCodePage) {
    const Cp932Case cases[] = {
        {u"～", QByteArray("\x81\x60", 2)},  // wave dash as Windows maps it
        {u"－", QByteArray("\x81\x7C", 2)},  // full-width minus
        {u"東京駅", QByteArray("\x93\x8C\x8B\x9E\x89\x77", 6)},
        {u"ｱｲｳ", QByteArray("\xB1\xB2\xB3", 3)},  // half-width katakana, one byte each
        {u"A1 ", QByteArray("A1 ")},
        {u"", QByteArray()},
    };
    for (const Cp932Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(cp932::encode(text), c.bytes) << text.toStdString();
        EXPECT_EQ(cp932::decode(c.bytes), text) << text.toStdString();
    }
}

// Text of ASCII codes alone is converted without a converter; it must come out as the code page's
// own converter gives it, for every code of 0 to 127 (three control codes are swapped there), in
// runs of plain codes and beside a Japanese character, and empty text is empty but never null.
TEST(Cp932, AsciiConvertsAsTheConverterDoes) {
    QStringDecoder decoder("windows-31j");
    QStringEncoder encoder("windows-31j");
    ASSERT_TRUE(decoder.isValid() && encoder.isValid());
    for (int code = 0; code < 0x80; ++code) {
        SCOPED_TRACE(code);
        const char byte = static_cast<char>(code);
        for (const QByteArray& bytes :
             {QByteArray(1, byte), QByteArray("a") + byte + "Z", QByteArray("", 2) + byte}) {
            const QString expected = decoder.decode(bytes);
            decoder.resetState();
            EXPECT_EQ(cp932::decode(bytes), expected);
            EXPECT_EQ(cp932::encode(expected), QByteArray(encoder.encode(expected)));
            encoder.resetState();
        }
    }
    EXPECT_FALSE(cp932::decode(QByteArrayView()).isNull());
    EXPECT_FALSE(cp932::encode(QStringView()).isNull());
}

// Every call converts as if it had a converter of its own: what one call leaves unfinished (a lone
// lead byte at the end, a lone high surrogate) is dropped and never joins the next call's text.
TEST(Cp932, EveryCallStandsAlone) {
    const QByteArray bytesInTurn[] = {
        QByteArray("\x93", 1),         QByteArray("A"),  // 93 41 would be one kanji
        QByteArray("\x89\x77\x89", 3), QByteArray("\x77"),
        QByteArray("\xFF\x81", 2),     QByteArray("\x60"),
    };
    for (const QByteArray& bytes : bytesInTurn)
        EXPECT_EQ(cp932::decode(bytes), QStringDecoder("windows-31j").decode(bytes))
            << bytes.toHex().toStdString();
    cp932::decode(QByteArray("\x93", 1));
    EXPECT_EQ(cp932::decode(QByteArray("A")), QStringLiteral("A"));

    const QString textsInTurn[] = {QString(QChar(0xD83D)), QString(QChar(0xDE8C)),
                                   QStringLiteral("駅") + QChar(0xD83D), QStringLiteral("A")};
    for (const QString& text : textsInTurn)
        EXPECT_EQ(cp932::encode(text), QByteArray(QStringEncoder("windows-31j").encode(text)))
            << text.toStdString();
}

// The GUI, the speech engine and the sound render threads convert at the same time.
TEST(Cp932, ThreadsConvertAtTheSameTime) {
    const QString name = QStringLiteral("東京駅八重洲口前～市役所南通り－ｱｲｳ");
    const QByteArray bytes = QStringEncoder("windows-31j").encode(name);
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                if (cp932::encode(name) != bytes) ++wrong;
                // A cut name leaves a lone lead byte for the thread's decoder to drop.
                if (cp932::decode(QByteArrayView(bytes).first(i % 2 ? 3 : bytes.size())) !=
                    (i % 2 ? QStringLiteral("東") : name))
                    ++wrong;
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong, 0);
}

TEST(Cp932, LeadBytes) {
    EXPECT_TRUE(cp932::isLeadByte(0x81));
    EXPECT_TRUE(cp932::isLeadByte(0x9F));
    EXPECT_TRUE(cp932::isLeadByte(0xE0));
    EXPECT_FALSE(cp932::isLeadByte(0xB1));  // half-width kana
    EXPECT_FALSE(cp932::isLeadByte('A'));
}

TEST(Twips, FifteenToThePixel) {
    EXPECT_EQ(twips::toPixels(8175), 545);
    EXPECT_EQ(twips::toPixels(4245), 283);
    EXPECT_EQ(twips::fromPixels(545), 8175);
    EXPECT_EQ(twips::rectToPixels(1200, 292, 6480, 840), QRect(80, 19, 432, 56));
}

}  // namespace
