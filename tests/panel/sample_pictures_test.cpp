#include "tools/sample_pictures/sample_pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>

#include "panel/panel_picture.h"
#include "panel/picture_file.h"

namespace {

// The mean difference of two pictures of the same size, over all channels, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// The pictures in examples/pictures load as the panel loads a user picture, at the panel's
// size, and are what make_sample_pictures writes today. They are compared as pictures, with a
// fresh drawing passed through the same JPEG encoding, so that another build of the encoder or the
// faces may move a pixel here and there; the two lightings differ far more than that.
TEST(SamplePicturesTest, BundledFilesAreWhatTheProgramDraws) {
    const QString folder = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/pictures/");
    const struct {
        const char* file;
        QImage drawn;
    } cases[] = {{"on1-night.jpg", samplePictures::nightPanel()},
                 {"on2-lit.jpg", samplePictures::litPanel()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const PictureRead read = readPanelPicture(folder + QLatin1String(c.file));
        ASSERT_EQ(read.error, kNoPictureError);
        EXPECT_EQ(read.image.size(), QSize(kPanelPictureWidth, kPanelPictureHeight));
        EXPECT_EQ(c.drawn.size(), read.image.size());
        const QImage fresh = QImage::fromData(samplePictures::jpegFile(c.drawn), "JPEG");
        EXPECT_LT(meanDifference(read.image, fresh), 1.0)
            << "run make_sample_pictures examples/pictures";
    }
    EXPECT_GT(meanDifference(cases[0].drawn, cases[1].drawn), 30.0);
}

}  // namespace
