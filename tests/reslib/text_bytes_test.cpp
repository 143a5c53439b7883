/*
 * Checks the helpers that measure and cut text by its code page 932 bytes rather than by
 * characters, and the naming of the operating system. Text is encoded first, cut as bytes and
 * decoded again for comparison.
 */
#include <gtest/gtest.h>

#include <QOperatingSystemVersion>

#include "platform/cp932.h"
#include "reslib/velkp4res.h"

using namespace VelkP4Res;

TEST(TextBytes, LengthCountsCodePageBytes) {
    EXPECT_EQ(LenB_ASCII(cp932::encode(u"")), 0);
    EXPECT_EQ(LenB_ASCII(cp932::encode(u"ABC")), 3);
    EXPECT_EQ(LenB_ASCII(cp932::encode(u"東京")), 4);
    EXPECT_EQ(LenB_ASCII(cp932::encode(u"A駅ｱ")), 4);  // 1 + 2 + 1
}

TEST(TextBytes, MidTakesBytesAndNeverOverruns) {
    const QByteArray text = cp932::encode(u"A東京ｱB");  // A 93 8C 8B 9E B1 B
    // Positions count from 1: 東 fills bytes 2 and 3, 京 bytes 4 and 5, ｱ byte 6 and B byte 7. A
    // count of 5 from byte 7 therefore gives just B.
    struct Case {
        int start, count;
        const char16_t* expected;
    } cases[] = {
        {1, 1, u"A"},  {2, 2, u"東"}, {2, 4, u"東京"},
        {6, 2, u"ｱB"}, {7, 5, u"B"},  // clipped at the end
        {8, 1, u""},                  // past the end
        {0, 3, u""},                  // before the start
        {2, 0, u""},   {2, -1, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp932::decode(MidB_ASCII(text, c.start, c.count)), QString::fromUtf16(c.expected))
            << c.start << "," << c.count;
}

TEST(TextBytes, APieceThatSplitsADoubleByteCharacterStillConverts) {
    const QByteArray text = cp932::encode(u"東京");
    const QByteArray firstHalf = MidB_ASCII(text, 1, 1);
    EXPECT_EQ(firstHalf, QByteArray("\x93", 1));
    // Bytes 2 and 3 belong to different characters; the test asks only for a non-null string, not
    // for a particular text.
    const QString converted = cp932::decode(MidB_ASCII(text, 2, 2));  // 8C 8B: trail + lead
    EXPECT_FALSE(converted.isNull());
    EXPECT_EQ(cp932::decode(MidB_ASCII(text, 3, 2)), QStringLiteral("京"));
}

TEST(TextBytes, OsNameIsNotEmpty) { EXPECT_FALSE(GetOsInfo().isEmpty()); }

TEST(TextBytes, WindowsSixPointNaughtIsNamedWindowsVistaExactly) {
    using V = QOperatingSystemVersion;
    const QString pretty = QStringLiteral("As Qt names it");
    EXPECT_EQ(osName(V(V::Windows, 6, 0, 6002), pretty), QStringLiteral("Windows Vista"));
    EXPECT_EQ(osName(V(V::Windows, 6, 1), pretty), pretty);
    EXPECT_EQ(osName(V(V::Windows, 10, 0), pretty), pretty);
    // The version number alone is not enough: 6.0 on another system keeps the name Qt gives.
    EXPECT_EQ(osName(V(V::MacOS, 6, 0), pretty), pretty);
}
