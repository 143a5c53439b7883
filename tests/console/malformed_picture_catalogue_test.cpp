// One catalogue of malformed panel pictures, chosen for ON2 and switched to on the console as a
// user does: each gives its exact message (or none) and keeps the picture shown before, while
// the labels take the mode's colour all the same.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPushButton>
#include <QTest>

#include "options/option_ids.h"
#include "panel/panel_defaults.h"
#include "panel/panel_picture.h"
#include "tests/console/console_fixture.h"
#include "tests/support/find_control.h"
#include "tests/support/le_bytes.h"
#include "tests/support/odd_files.h"

namespace {

const QString kInvalid = QStringLiteral(
    "エラーです。\r\n\r\nエラーコード：481　指定した画像の内容が不正です。この部分では扱えません"
    "。");

QByteArray encoded(const char* format) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(20, 250, 20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, format).write(image));
    return bytes;
}

// A 24-bit bitmap header with the given size, and as many pixel bytes as given.
QByteArray bitmap(std::int64_t width, std::int64_t height, int pixelBytes) {
    return LeBytes()
        .raw("BM")
        .i32(54 + pixelBytes)
        .i32(0)
        .i32(54)
        .i32(40)
        .i32(width)
        .i32(height)
        .i16(1)
        .i16(24)
        .i32(0)
        .i32(pixelBytes)
        .i32(2835)
        .i32(2835)
        .i32(0)
        .i32(0)
        .raw(QByteArray(pixelBytes, '\x40'));
}

class MalformedPictures : public ConsoleTest {
protected:
    MalformedPictures() {
        panel.pictures[0] = QPixmap::fromImage(builtInPanelPicture());
        SetPanelDefaults(panel, options);
        // "個別に設定する", "ユーザーパネル" for ON2, a magenta label colour for ON2.
        options.setValue(ids::Option3_1, -1);
        options.setValue(ids::Option3_5, -1);
        options.setValue(ids::Command5_2, 0x00FF00FF);
    }
    void press(int mode) {
        QTest::mouseClick(&control<QPushButton>(console, "Option4", mode), Qt::LeftButton);
    }
    QImage shown() const { return panel.shown.toImage(); }
    QColor label() const { return panel.labels[1]->palette().color(QPalette::WindowText); }
    // Chooses the file for ON2 and switches OFF, then ON2.
    void switchTo(const QString& file) {
        options.setText(ids::txtSelectPanel_2, file);
        press(0);
        boxes.shown.clear();
        press(2);
    }
    QString write(const QString& name, const QByteArray& bytes) {
        writeFile(name, bytes);
        return folder.filePath(name);
    }
};

TEST_F(MalformedPictures, EachGivesItsMessageAndKeepsThePictureShown) {
    const QByteArray bmp = bitmap(40, 30, 40 * 30 * 3 + 0);  // rows of 120 bytes: no padding
    const QByteArray jpeg = encoded("jpeg");
    const QByteArray png = encoded("png");
    struct Case {
        std::string what;
        QByteArray file;
    };
    std::vector<Case> cases;
    // The header's fields end at these bytes: "BM", file size, reserved, pixel offset, header
    // size, width, height, planes, bits, compression, then the pixels.
    for (int end : {1, 2, 6, 10, 14, 18, 22, 26, 28, 30, 34, 54})
        cases.push_back({"a bitmap cut after byte " + std::to_string(end), bmp.left(end)});
    const std::vector<Case> more = {
        {"a bitmap 0x7FFF by 0x7FFF, without its pixels", bitmap(0x7FFF, 0x7FFF, 0)},
        {"a bitmap 0x8000 wide", bitmap(0x8000, 30, 0)},
        {"a bitmap 0x7FFFFFFF high", bitmap(40, 0x7FFFFFFF, 0)},
        {"a bitmap of negative width", bitmap(-40, 30, 3600)},
        {"a bitmap of no height", bitmap(40, 0, 0)},
        {"a JPEG cut after its start mark", jpeg.left(2)},
        {"a JPEG cut in its tables, before the scan", jpeg.left(jpeg.indexOf("\xff\xda"))},
        {"a GIF header alone", "GIF89a"},
        {"a GIF of 0xFFFF by 0xFFFF without its image",
         QByteArray("GIF89a\xff\xff\xff\xff\x00\x00\x00;", 14)},
        {"text", "panel picture\r\n"},
        {"empty", {}},
        {"a PNG", png},
        {"a wave", QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16)},
    };
    cases.insert(cases.end(), more.begin(), more.end());

    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage before = shown();
        switchTo(write(QStringLiteral("p%1.bmp").arg(n++), c.file));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, kInvalid);
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
        EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(label(), QColor(0xFF, 0x00, 0xFF));
    }
    // A file cut inside its pixels shows what it holds, the rest filled in, without a message.
    for (const QByteArray& cut : {bmp.left(54 + 1800), jpeg.left(jpeg.size() - 2)}) {
        const QImage before = shown();
        switchTo(write(QStringLiteral("cut.bmp"), cut));
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_NE(shown(), before);
    }
    // The whole bitmap (grey) and the whole JPEG (green) are good pictures.
    switchTo(write(QStringLiteral("whole.bmp"), bmp));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(shown().pixelColor(10, 10), QColor(0x40, 0x40, 0x40));
    switchTo(write(QStringLiteral("whole.jpg"), jpeg));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_GT(shown().pixelColor(10, 10).green(), 200);
}

// What is no picture file at all: a folder is a picture that is not there (silent, the picture
// stays); a file that may not be read cannot be reached.
TEST_F(MalformedPictures, AFolderIsSilentLikeAMissingPicture) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.bmp")));
    const QImage before = shown();
    switchTo(folder.filePath(QStringLiteral("folder.bmp")));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(label(), QColor(0xFF, 0x00, 0xFF));
}

// A pipe in the picture's place is no picture file (silent, as a folder is) and is never waited
// for; a file of 40 GB is longer than any picture the panel takes and is refused unread.
TEST_F(MalformedPictures, APipeIsSilentAndAHugeFileInvalidAtOnce) {
    const QString pipe = folder.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_TRUE(makePipe(pipe));
    const QString huge = folder.filePath(QStringLiteral("huge.bmp"));
    ASSERT_TRUE(makeSparseFile(huge));
    PipeWatch watch(pipe);
    const QImage before = shown();
    switchTo(pipe);
    EXPECT_TRUE(boxes.shown.empty());
    switchTo(huge);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kInvalid);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(label(), QColor(0xFF, 0x00, 0xFF));
    EXPECT_FALSE(watch.stop());
}

TEST_F(MalformedPictures, AnUnreadableFileIsReported) {
    const QImage before = shown();
    const QString locked = write(QStringLiteral("locked.bmp"), encoded("bmp"));
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    if (QFile(locked).open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads every file";
    switchTo(locked);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("エラーです。\r\n\r\nエラーコード：75"
                             "　画像ファイルが見つからないか、指定している場所が不正です。"));
    EXPECT_EQ(shown(), before);
}

}  // namespace
