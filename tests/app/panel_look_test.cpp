// The look of the panel window as it is drawn: the backlight's pictures, the ticket-number labels
// and the options applied to it.

#include <gtest/gtest.h>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/fareunit_app.h"
#include "app/form1.h"
#include "console/frm_ctl.h"
#include "controls/chimei_ctl_dx.h"
#include "options/option_ids.h"
#include "options/options_store.h"
#include "panel/ticket_labels.h"
#include "platform/colour.h"
#include "route/route_file.h"
#include "settings/frm_option.h"
#include "tests/app/app_doubles.h"
#include "tests/support/fakes.h"
#include "tests/support/find_control.h"
#include "tests/support/picker_fake.h"

namespace {

const QColor kGrey(0xC0, 0xC0, 0xC0);

class PanelLook : public ::testing::Test {
protected:
    PanelLook() {
        app = std::make_unique<FareUnitApp>(services);
        app->start();
    }
    Form1& panel() { return app->panel(); }
    OptionsStore& options() { return app->store(); }
    QImage drawn() { return panel().grab().toImage(); }
    // A BMP whose left part (up to x 543, the panel's last column) is green and the rest red.
    QString writeBitmap(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < qMin(size.width(), 544); ++x) image.setPixel(x, y, qRgb(0, 160, 0));
        const QString file = folder.filePath(name);
        EXPECT_TRUE(QImageWriter(file, "bmp").write(image));
        return file;
    }
    void userPictureForOn1(const QString& file) {
        options().setValue(ids::Option3_1, -1);
        options().setValue(ids::Option3_2, -1);
        options().setText(ids::txtSelectPanel_1, file);
    }

    RecordingMessageBoxes boxes;
    FakeProcessInfo process{QStringLiteral("/opt/bus/fareunit")};
    QTemporaryDir folder;
    QuietAppServices services;
    std::unique_ptr<FareUnitApp> app;
};

// Points of the panel that no cell, label or display covers.
const QPoint kLeftMargin(10, 190), kBelow200(10, 210), kRightOf300(310, 100), kCorner(540, 278);

TEST_F(PanelLook, ALargeUserPictureIsCutToTheWindow) {
    userPictureForOn1(writeBitmap(QStringLiteral("large.bmp"), {800, 600}));
    control<QPushButton>(app->controlPanel(), "Option4(1)").click();
    EXPECT_EQ(panel().picture().size(), QSize(800, 600));
    const QImage shot = drawn();
    // Drawn from the top-left at its own size: the window's far corner shows the picture's
    // green part, not the red one beyond.
    for (QPoint p : {kLeftMargin, kBelow200, kRightOf300, kCorner})
        EXPECT_EQ(shot.pixelColor(p), QColor(0, 160, 0)) << p.x() << "," << p.y();
}

TEST_F(PanelLook, ASmallUserPictureLeavesGreyBesideAndBelow) {
    userPictureForOn1(writeBitmap(QStringLiteral("small.bmp"), {300, 200}));
    control<QPushButton>(app->controlPanel(), "Option4(1)").click();
    const QImage shot = drawn();
    EXPECT_EQ(shot.pixelColor(kLeftMargin), QColor(0, 160, 0));
    // Its last column and row, and the grey just beyond them.
    EXPECT_EQ(shot.pixelColor(299, 100), QColor(0, 160, 0));
    EXPECT_EQ(shot.pixelColor(10, 199), QColor(0, 160, 0));
    for (QPoint p : {kBelow200, kRightOf300, kCorner, QPoint(300, 100), QPoint(10, 200)})
        EXPECT_EQ(shot.pixelColor(p), kGrey) << p.x() << "," << p.y();
    // OFF brings the built-in picture back over the whole window.
    control<QPushButton>(app->controlPanel(), "Option4(0)").click();
    EXPECT_EQ(drawn().pixelColor(kCorner), panel().imgRes(0).toImage().pixelColor(kCorner));
}

TEST_F(PanelLook, ApplyingTheOptionsShowsALabelColourOnlyInItsMode) {
    options().setValue(ids::Command5_1, 0x000000FF);
    app->SetProp();
    const auto labelColour = [&] {
        return panel().lblSeiriNum(12)->palette().color(QPalette::WindowText);
    };
    EXPECT_EQ(labelColour(), QColor(Qt::white));  // OFF stays selected
    control<QPushButton>(app->controlPanel(), "Option4(1)").click();
    EXPECT_EQ(labelColour(), QColor(Qt::red));
    // Applying again without a change puts the mode's picture back as well.
    panel().setPicture(QPixmap());
    app->SetProp();
    EXPECT_EQ(labelColour(), QColor(Qt::red));
    EXPECT_EQ(panel().picture().size(), QSize(544, 282));
    EXPECT_TRUE(boxes.shown.empty());
}

// How many white pixels a label shows, and how many rows they span.
std::pair<int, int> whiteInk(Form1& panel, int label) {
    QLabel* l = panel.lblSeiriNum(label);
    const QImage shot = panel.grab(l->geometry()).toImage();
    int count = 0, top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) > 200) {
                ++count;
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    return {count, bottom - top + 1};
}

TEST_F(PanelLook, LabelOneIsDrawnInItsStylesFaceAndSize) {
    // The design captions until the options are applied.
    EXPECT_EQ(panel().lblSeiriNum(1)->text(), QStringLiteral("１"));
    EXPECT_GT(whiteInk(panel(), 1).first, 5);
    for (int i = 1; i <= 23; ++i)
        EXPECT_EQ(panel().lblSeiriNum(i)->font(), labelFont(LabelFace::NumC2, 12)) << i;

    options().setValue(ids::Combo2, 11);
    app->SetProp();
    EXPECT_EQ(whiteInk(panel(), 1).first, 0);  // blank
    EXPECT_EQ(panel().lblSeiriNum(2)->text(), QStringLiteral("２"));

    options().setValue(ids::Combo2, 0);
    app->SetProp();
    // Label 1's "１" at 14 points stands taller than the same digit at 12 points on label 2.
    const int tall = whiteInk(panel(), 1).second;
    panel().lblSeiriNum(2)->setText(QStringLiteral("１"));
    EXPECT_GT(tall, whiteInk(panel(), 2).second);
    for (int i = 2; i <= 23; ++i) EXPECT_EQ(panel().lblSeiriNum(i)->font().pointSize(), 12) << i;
}

}  // namespace

namespace {

// As a user: a route shown, "設定...", a new stop-name colour picked on its button, "OK"; the
// dots on the panel take the colour.
TEST_F(PanelLook, ANewStopNameColourReachesTheDotsAtOk) {
    QTemporaryDir folder;
    StopRecord stop;
    stop.StopName = QStringLiteral("駅前");
    {
        QFile f(folder.filePath(QStringLiteral("12.hy3")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::vector<StopRecord> stops{stop, stop};
        f.write(encodeRouteFile(stops));
    }
    options().setText(ids::Text2_0, folder.path());
    RecordingWaits noLampTestWait;
    frmCtl& console = app->controlPanel();
    for (int key : {10, 1, 2, 11, 1}) control<QPushButton>(console, "CommandButton1", key).click();
    control<QPushButton>(console, "Command1(1)").click();
    ASSERT_EQ(panel().ChimeiCtl()->text(), QStringLiteral("駅前"));

    constexpr std::int32_t kRed = 0x000000FF;
    const auto dotsOf = [&](std::int32_t bgr) {
        const QImage image = panel().ChimeiCtl()->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colourFromBgr(bgr) ? 1 : 0;
        return n;
    };
    ASSERT_EQ(dotsOf(kRed), 0);

    ScriptedPickers pickers;
    pickers.colourLeft = kRed;
    pickers.colourResult = 1;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        frmOption& dialog = app->options();
        shown = dialog.isVisible();
        qobject_cast<QPushButton*>(dialog.control(ids::Command9_1))->click();
        // Picked, but not yet applied: the panel changes at "OK" only.
        EXPECT_EQ(dotsOf(kRed), 0);
        dialog.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    });
    control<QPushButton>(console, "Command4").click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(app->options().isVisible());
    EXPECT_EQ(panel().ChimeiCtl()->ForeColor(), kRed);
    EXPECT_GT(dotsOf(kRed), 50);
}

}  // namespace
