#include <gtest/gtest.h>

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
