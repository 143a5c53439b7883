/*
 * Checks how long captions are cut into pieces at wide gaps and wrapped to a pixel width. Widths
 * are measured with the same font that is passed to the wrapping, so the checks hold whichever
 * Japanese face is found. Wrapping may only add line breaks: joining the lines must give the
 * caption back.
 */
#include <gtest/gtest.h>
#include <QFontMetrics>

#include "platform/japanese_faces.h"
#include "settings/caption_text.h"

namespace {

// Only runs of full-width spaces separate pieces. A run at the start yields no empty piece, and an
// empty caption yields an empty list.
TEST(CaptionPieces, ACaptionIsCutAtTheBlankRoomLeftForItsLists) {
    const struct {
        const char* caption;
        QStringList pieces;
    } cases[] = {
        {"データの　　　　列目の値を、　　　　コマ目に表示する。",
         {"データの", "列目の値を、", "コマ目に表示する。"}},
        {"運賃データの　　　　列目のデータが、", {"運賃データの", "列目のデータが、"}},
        {"　　整理券　　　プレビュー", {"整理券", "プレビュー"}},
        {"0から数える", {"0から数える"}},
        // Half-width spaces are part of the text.
        {"1,2,3... 23 （既定の表示）", {"1,2,3... 23 （既定の表示）"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(captionPieces(QString::fromUtf8(c.caption)), c.pieces) << c.caption;
}

class WrappedCaption : public ::testing::Test {
protected:
    QFont font;
    void SetUp() override {
        font.setFamilies(proportionalGothicFamilies());
        font.setPixelSize(12);
    }
    // Gives the pixel width of the longest line, the one that decides whether a wrapped caption
    // fits.
    int widest(const QString& lines) const {
        int w = 0;
        for (const QString& line : lines.split(QLatin1Char('\n')))
            w = std::max(w, QFontMetrics(font).horizontalAdvance(line));
        return w;
    }
};

TEST_F(WrappedCaption, ACaptionThatFitsStaysOnOneLine) {
    const QString caption = QStringLiteral("常に右記のサウンドを鳴らす");
    // The limit is inclusive: a caption exactly as wide as the room is not broken.
    EXPECT_EQ(wrappedCaption(caption, font, widest(caption)), caption);
}

TEST_F(WrappedCaption, TwoLinesBreakBeforeTheParenthesisWhenBothHalvesFit) {
    const QString caption = QStringLiteral(
        "運賃データ(*.hy3)"
        "の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列"
        "のデータの内容が1～3以外の場合はサウンドは鳴りません）");
    const QString lines = wrappedCaption(caption, font, 470);
    const QStringList parts = lines.split(QLatin1Char('\n'));
    ASSERT_EQ(parts.size(), 2);
    // U+FF08 is the full-width opening parenthesis, which must start the second line.
    EXPECT_TRUE(parts[1].startsWith(QChar(0xFF08))) << lines.toStdString();
    EXPECT_EQ(parts.join(QString()), caption);
    EXPECT_LE(widest(lines), 470);
}

TEST_F(WrappedCaption, OtherwiseItBreaksWhereTheTextAllowsAndEveryLineFits) {
    const QString caption = QStringLiteral(
        "「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、あらかじめご了"
        "承ください。");
    for (int width : {120, 200, 300}) {
        const QString lines = wrappedCaption(caption, font, width);
        EXPECT_GT(lines.count(QLatin1Char('\n')), 0) << width;
        EXPECT_LE(widest(lines), width) << width;
        EXPECT_EQ(QString(lines).remove(QLatin1Char('\n')), caption) << width;
    }
}

}  // namespace
