// The ticket preview box: white until drawn, and the ticket of a request drawn into it by the
// real resource library from the example plug-in, or handed to the library as it expects it.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "platform/cp932.h"
#include "preview/preview_box.h"
#include "reslib/resource_library.h"

namespace {

const QString kFull = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/full.4SP");

TicketRequest stop4(const QString& plugin) {
    return {plugin,
            QStringLiteral("停留所4"),
            QStringLiteral("03-05-2026"),
            QStringLiteral("21:04:09"),
            12,
            4,
            4,
            1};
}

int inked(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
}

// Records the drawings asked of the library, and draws a black square so that they show.
class RecordingLibrary : public ResourceLibrary {
public:
    ScopedReplacement<ResourceLibrarySeam> installed_{this};
    RecordingLibrary() {}
    struct Drawing {
        QString plugin;
        QByteArray stop, date, time;
        std::int32_t route;
        std::int16_t ticket, index, company;
    };
    std::int32_t Velk4_DrawSeiriken(const QString& plugin, QPainter* dc, const QByteArray& stop,
                                    const QByteArray& date, const QByteArray& time,
                                    std::int32_t route, std::int16_t ticket, std::int16_t index,
                                    std::int16_t company) override {
        drawings.push_back({plugin, stop, date, time, route, ticket, index, company});
        dc->fillRect(0, 0, 10, 10, Qt::black);
        return 1;
    }
    std::vector<Drawing> drawings;
};

// A box that nothing has drawn into yet holds no picture, yet shows and gives a white one of its
// size, grown with it.
TEST(PreviewBoxTest, ABoxNeverDrawnIsWhite) {
    PreviewBox box;
    box.resize(260, 120);
    const QImage shown = box.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(260, 120));
    for (const QPoint p : {QPoint(0, 0), QPoint(130, 60), QPoint(259, 119)})
        EXPECT_EQ(shown.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
    const QImage picture = box.picture().toImage();
    EXPECT_EQ(picture.size(), QSize(260, 120));
    EXPECT_EQ(picture.pixel(259, 119), qRgb(255, 255, 255));
}

TEST(PreviewBoxTest, TheRealLibraryDrawsTheTicketAndABlankOrAMissingPluginLeavesItWhite) {
    PreviewBox box;
    box.print(stop4(kFull));
    const QImage ticket = box.picture().toImage();
    EXPECT_GT(inked(ticket), 500);  // text, border and two barcodes
    // The barcodes stand at the bottom, in the plug-in's ink.
    EXPECT_EQ(ticket.pixelColor(6, 80), QColor(0x1a, 0x1a, 0x60));
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32),
              ticket.convertToFormat(QImage::Format_RGB32));

    TicketRequest next = stop4(kFull);
    next.ticketNumber = 5;
    box.print(next);
    EXPECT_NE(box.picture().toImage(), ticket);

    box.blank();
    EXPECT_EQ(inked(box.picture().toImage()), 0);
    box.print(stop4(QString()));
    EXPECT_EQ(inked(box.picture().toImage()), 0);
    EXPECT_EQ(box.picture().toImage().pixel(0, 0), qRgb(255, 255, 255));
}

TEST(PreviewBoxTest, TheLibraryIsHandedTheTextsInCodePage932AndTheNumbersAsRequested) {
    RecordingLibrary library;
    PreviewBox box;
    box.print(stop4(QStringLiteral("/plug/停留所.4SP")));
    ASSERT_EQ(library.drawings.size(), 1u);
    const RecordingLibrary::Drawing& d = library.drawings[0];
    EXPECT_EQ(d.plugin, QStringLiteral("/plug/停留所.4SP"));
    EXPECT_EQ(d.stop, cp932::encode(QStringLiteral("停留所4")));
    EXPECT_EQ(d.date, QByteArray("03-05-2026"));
    EXPECT_EQ(d.time, QByteArray("21:04:09"));
    EXPECT_EQ(d.route, 12);
    EXPECT_EQ(d.ticket, 4);
    EXPECT_EQ(d.index, 4);
    EXPECT_EQ(d.company, 1);
    // The drawing lands on a white picture of the box's size, shown at once.
    const QImage picture = box.picture().toImage();
    EXPECT_EQ(picture.size(), QSize(220, 93));
    EXPECT_EQ(picture.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(15, 5), qRgb(255, 255, 255));
}

}  // namespace
