#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "panel/backlight_modes.h"
#include "panel/fare_cell_layout.h"
#include "panel/panel_picture.h"
#include "panel/picture_file.h"
#include "platform/twips.h"
#include "tests/support/odd_files.h"

namespace {

// 40 x 30, red left half, blue right half, as a GIF (Qt writes no GIF of its own).
constexpr char kHalvesGif[] =
    "R0lGODlhKAAeAPAAAP8AAAAA/yH5BAAAAAAALAAAAAAoAB4AAAJLhI+Zwe3/lJSw1omP3S1nznkYuIkTaZkUCqkK27oI"
    "HMka3dkGnus8o9v9goBfgGhEDoNJ5tL3tDWhPGXVeaXirFtsV0vjhr1jMKwAADs=";

class PictureFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    // A 40 x 30 picture in the format: red left half, blue right half.
    QString writePicture(const QString& name, const char* format) {
        if (qstrcmp(format, "gif") == 0)
            return writeBytes(name, QByteArray::fromBase64(QByteArray(kHalvesGif)));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < 30; ++y)
            for (int x = 20; x < 40; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
        QImageWriter writer(path(name), format);
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path(name);
    }
    QString writeBytes(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }
    QTemporaryDir folder;
};

TEST_F(PictureFiles, BitmapsGifsAndJpegsLoadWhateverTheyAreNamed) {
    const struct {
        const char* name;
        const char* format;
        bool exact;  // JPEG only comes close
    } cases[] = {{"a.bmp", "bmp", true},
                 {"b.gif", "gif", true},
                 {"c.jpg", "jpeg", false},
                 {"jpeg-named.bmp", "jpeg", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureRead read =
            readPanelPicture(writePicture(QString::fromLatin1(c.name), c.format));
        ASSERT_EQ(read.error, 0);
        EXPECT_EQ(read.image.size(), QSize(40, 30));
        const QColor left = read.image.pixelColor(5, 15), right = read.image.pixelColor(35, 15);
        if (c.exact) {
            EXPECT_EQ(left, QColor(Qt::red));
            EXPECT_EQ(right, QColor(Qt::blue));
        } else {
            EXPECT_GT(left.red(), 200);
            EXPECT_LT(left.blue(), 60);
            EXPECT_GT(right.blue(), 200);
        }
    }
}

TEST_F(PictureFiles, FailuresGiveTheirErrorNumbers) {
    writePicture(QStringLiteral("shown.png"), "png");
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    const struct {
        QString path;
        int error;
    } cases[] = {
        {writeBytes(QStringLiteral("text.bmp"), "this is no picture\r\n"), kInvalidPicture},
        {writeBytes(QStringLiteral("empty.jpg"), {}), kInvalidPicture},
        {writeBytes(QStringLiteral("cut.bmp"), QByteArray("BM\x36\x00\x00\x00", 6)),
         kInvalidPicture},
        // Qt reads PNG, the panel takes only BMP, GIF and JPEG.
        {path(QStringLiteral("shown.png")), kInvalidPicture},
        {path(QStringLiteral("gone.bmp")), kFileNotFound},
        {path(QStringLiteral("nowhere/gone.bmp")), kPathNotFound},
        {path(QStringLiteral("sub")), kPathFileAccessError},
        // Reading the start of a process's memory fails in the device.
        {QStringLiteral("/proc/self/mem"), kDeviceIOError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const PictureRead read = readPanelPicture(c.path);
        EXPECT_EQ(read.error, c.error);
        EXPECT_TRUE(read.image.isNull());
    }
}

// The panel takes pictures of up to 256 MB of pixels: a 7000 x 7000 photograph loads, a bitmap
// that would need more is refused before its pixels are made, and a pipe or a 40 GB file is
// never read.
TEST_F(PictureFiles, BoundsLetLargePhotographsInAndKeepHugeFilesOut) {
    QImage large(7000, 7000, QImage::Format_RGB32);
    large.fill(QColor(30, 140, 220));
    ASSERT_TRUE(QImageWriter(path(QStringLiteral("large.jpg")), "jpeg").write(large));
    large = QImage();
    const PictureRead read = readPanelPicture(path(QStringLiteral("large.jpg")));
    EXPECT_EQ(read.error, kNoPictureError);
    EXPECT_EQ(read.image.size(), QSize(7000, 7000));

    // A 32-bit bitmap header of 8193 x 8193 with a few pixels: past the bound by one row and
    // one column.
    QByteArray header("BM");
    const auto le32 = [&header](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) header += char((v >> (8 * i)) & 0xff);
    };
    const auto le16 = [&header](std::uint16_t v) {
        header += char(v & 0xff);
        header += char(v >> 8);
    };
    le32(54 + 64), le32(0), le32(54), le32(40), le32(8193), le32(8193), le16(1), le16(32);
    le32(0), le32(64), le32(2835), le32(2835), le32(0), le32(0);
    header += QByteArray(64, '\x40');
    ASSERT_TRUE(makePipe(path(QStringLiteral("pipe.bmp"))));
    ASSERT_TRUE(makeSparseFile(path(QStringLiteral("huge.jpg"))));
    const struct {
        QString path;
        int error;
    } cases[] = {
        {writeBytes(QStringLiteral("wide.bmp"), header), kInvalidPicture},
        {path(QStringLiteral("huge.jpg")), kInvalidPicture},
        {path(QStringLiteral("pipe.bmp")), kPathFileAccessError},
    };
    PipeWatch watch(path(QStringLiteral("pipe.bmp")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(readPanelPicture(c.path).error, c.error);
    }
    EXPECT_FALSE(watch.stop());
}

TEST_F(PictureFiles, AFileThatMayNotBeReadIsAnAccessError) {
    const QString locked = writePicture(QStringLiteral("locked.bmp"), "bmp");
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    QFile probe(locked);
    if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads every file";
    EXPECT_EQ(readPanelPicture(locked).error, kPathFileAccessError);
}

TEST_F(PictureFiles, OnlyNormalFilesExist) {
    EXPECT_TRUE(FileExists(writePicture(QStringLiteral("a.bmp"), "bmp")));
    EXPECT_FALSE(FileExists(folder.path()));
    EXPECT_FALSE(FileExists(path(QStringLiteral("gone.bmp"))));
    EXPECT_FALSE(FileExists(QString()));
}

TEST(BacklightMessage, EachErrorGroupHasItsText) {
    const QString head = QStringLiteral("エラーです。\r\n\r\nエラーコード：");
    const QString internal = QStringLiteral(
        "　内部的なエラーです。ソルヴェアへ報告してください。エラー場所：frmCtl.Option4_Click()");
    const QString missing =
        QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。");
    const QString device = QStringLiteral("　デバイスエラーもしくは準備が出来ていません。");
    const struct {
        int error;
        QString text;
    } cases[] = {{7, internal}, {28, internal}, {51, internal}, {53, missing},   {75, missing},
                 {76, missing}, {57, device},   {68, device},   {52, QString()}, {380, QString()}};
    for (const auto& c : cases)
        EXPECT_EQ(backlightErrorText(c.error), head + QString::number(c.error) + c.text) << c.error;
}

}  // namespace

namespace {

// The picture the simulator carries is the one the drawing gives, pixel for pixel: the resource
// made by the build is in place and not stale.
TEST(BuiltInPanelPicture, TheCarriedPictureIsTheDrawnOne) {
    const QImage carried = builtInPanelPicture();
    ASSERT_EQ(carried.size(), QSize(kPanelPictureWidth, kPanelPictureHeight));
    EXPECT_EQ(carried.format(), QImage::Format_RGB32);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/panel/builtin_panel.rgb32")));
    EXPECT_TRUE(carried == drawBuiltInPanelPicture());
}

}  // namespace
