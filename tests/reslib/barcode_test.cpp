#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <map>

#include "reslib/barcode.h"
#include "reslib/ticket_drawing.h"

using namespace VelkP4Res;

namespace {

// The symbols' character tables as the standards give them, written out here apart from the
// library's: '1' is a wide element.
const std::map<std::string, char> kCodabar = {
    {"0000011", '0'}, {"0000110", '1'}, {"0001001", '2'}, {"1100000", '3'}, {"0010010", '4'},
    {"1000010", '5'}, {"0100001", '6'}, {"0100100", '7'}, {"0110000", '8'}, {"1001000", '9'},
    {"0011010", 'A'}, {"0101001", 'B'}, {"0001011", 'C'}, {"0001110", 'D'}};
const std::map<std::string, char> kItf = {
    {"00110", '0'}, {"10001", '1'}, {"01001", '2'}, {"11000", '3'}, {"00101", '4'},
    {"10100", '5'}, {"01100", '6'}, {"00011", '7'}, {"10010", '8'}, {"01010", '9'}};

// The runs of one pixel row from the first dark pixel, alternately dark and light, as narrow '0'
// and wide '1'; a width that is neither fails the test.
std::string scanRow(const QImage& image, int y, int x0, int narrow, int wide) {
    std::string out;
    int x = x0;
    while (x < image.width() && qGray(image.pixel(x, y)) > 128) ++x;
    while (x < image.width()) {
        const bool dark = qGray(image.pixel(x, y)) < 128;
        int run = 0;
        while (x < image.width() && (qGray(image.pixel(x, y)) < 128) == dark) ++x, ++run;
        if (!dark && x >= image.width()) break;  // the quiet zone after the stop character
        EXPECT_TRUE(run == narrow || run == wide) << "run of " << run << " at x " << x - run;
        out += run == wide ? '1' : '0';
    }
    return out;
}

std::string decodeCodabar(const std::string& e) {
    std::string text;
    for (std::size_t i = 0; i + 7 <= e.size(); i += 8) {
        auto it = kCodabar.find(e.substr(i, 7));
        text += it == kCodabar.end() ? '?' : it->second;
        if (i + 7 < e.size()) {
            EXPECT_EQ(e[i + 7], '0') << "gap after character " << i / 8;
        }
    }
    return text;
}

std::string decodeItf(const std::string& e) {
    if (e.size() < 7 || e.substr(0, 4) != "0000" || e.substr(e.size() - 3) != "100") return "?";
    std::string text;
    for (std::size_t i = 4; i + 10 <= e.size() - 3; i += 10) {
        std::string bars, spaces;
        for (std::size_t k = 0; k < 10; k += 2) bars += e[i + k], spaces += e[i + k + 1];
        for (const std::string& d : {bars, spaces}) {
            auto it = kItf.find(d);
            text += it == kItf.end() ? '?' : it->second;
        }
    }
    return text;
}

TicketPlugin ticketWithBarcode(Symbology s, BarcodeScheme scheme, int narrow, int wide) {
    TicketPlugin p;
    p.size = QSize(300, 40);
    p.scheme = scheme;
    p.maxRoute = 999;
    p.stopFirst = 1;
    p.stopLast = 99;
    p.barcodes.push_back({s, 10, 5, 30, narrow, wide});
    return p;
}

QImage draw(const TicketPlugin& p, int route, int ticketNumber) {
    QImage image(p.size, QImage::Format_RGB32);
    QPainter painter(&image);
    drawTicket(painter, p, {QString(), QString(), QString(), route, ticketNumber, 1, -1});
    return image;
}

}  // namespace

TEST(BarcodeDigits, NumberRouteAndStopAsTheSchemeSays) {
    TicketPlugin p = ticketWithBarcode(Symbology::Nw7, BarcodeScheme::RouteAndDirection, 1, 3);
    EXPECT_EQ(barcodeDigits(p, 12, 4), QStringLiteral("012004"));
    p.direction = 1;
    EXPECT_EQ(barcodeDigits(p, 999, 99), QStringLiteral("999199"));
    p.scheme = BarcodeScheme::Sequential;
    // 99 stops a route: route 12, stop 4 is (12 - 1) x 99 + 4; the widest is 999 x 99 = 98901.
    EXPECT_EQ(barcodeDigits(p, 12, 4), QStringLiteral("01093"));
    EXPECT_EQ(barcodeDigits(p, 1, 1), QStringLiteral("00001"));
    p.stopFirst = 5;
    EXPECT_EQ(barcodeDigits(p, 1, 5), QStringLiteral("00001"));
    for (auto [route, stop] : {std::pair{0, 5}, {1000, 5}, {1, 4}, {1, 100}, {-1, -1}})
        EXPECT_FALSE(barcodeDigits(p, route, stop)) << route << " " << stop;
}

// The drawn bars read back, with a decoder of their own, as the ticket's digits.
TEST(BarcodeDrawing, ReadsBackAsTheDigits) {
    for (auto [narrow, wide] : {std::pair{1, 3}, {2, 5}}) {
        const QImage nw7 =
            draw(ticketWithBarcode(Symbology::Nw7, BarcodeScheme::RouteAndDirection, narrow, wide),
                 12, 4);
        EXPECT_EQ(decodeCodabar(scanRow(nw7, 20, 0, narrow, wide)), "A012004A") << narrow;
        // Every row of the bars is the same and whole: no grey edge.
        EXPECT_EQ(scanRow(nw7, 5, 0, narrow, wide), scanRow(nw7, 34, 0, narrow, wide));
        EXPECT_EQ(qGray(nw7.pixel(10, 4)), 255);
        EXPECT_EQ(qGray(nw7.pixel(10, 35)), 255);

        const QImage itf =
            draw(ticketWithBarcode(Symbology::Itf, BarcodeScheme::Sequential, narrow, wide), 12, 4);
        // Five digits get a leading zero to make pairs.
        EXPECT_EQ(decodeItf(scanRow(itf, 20, 0, narrow, wide)), "001093") << narrow;
    }
}

TEST(BarcodeDrawing, OutOfRangeLeavesTheBarcodeOut) {
    const TicketPlugin p = ticketWithBarcode(Symbology::Itf, BarcodeScheme::Sequential, 1, 3);
    const QImage image = draw(p, 1000, 4);
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qGray(image.pixel(x, 20)), 255) << x;
}
