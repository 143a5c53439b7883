#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <thread>
#include <vector>

#include "controls/chimei_ctl_d.h"
#include "controls/chimei_ctl_dx.h"
#include "platform/window_pixmap.h"
#include "tests/controls/dot_image.h"
#include "tests/support/fakes.h"

namespace {

constexpr std::int32_t kBack = 0x404040, kFore = 0x80C0FF;  // the panel's stored colours
const QRgb kBackRgb = rgbOfBgr(kBack), kForeRgb = rgbOfBgr(kFore);
const QRgb kPrefixRgb = rgbOfBgr(0x79B9FF);

QString q(const char16_t* s) { return QString::fromUtf16(s); }

GlyphMask glyph(const QString& text, DotFace face = DotFace::Gothic, bool bold = false,
                int pixels = kDotFontPixels, int y = 0) {
    return rasterGlyph({text, face, bold, pixels, y});
}

struct Cell {
    int x;
    GlyphMask mask;
    QRgb colour;
};

// The image shows exactly these cells and plain background everywhere else.
void expectCells(const QImage& image, const std::vector<Cell>& cells) {
    std::vector<bool> covered(image.width(), false);
    for (const Cell& c : cells) {
        EXPECT_TRUE(cellShows(image, c.x, c.mask, c.colour)) << "cell at x " << c.x;
        for (int x = std::max(c.x, 0); x < std::min(c.x + 54, image.width()); ++x)
            covered[x] = true;
    }
    for (int x = 0; x < image.width(); ++x)
        if (!covered[x]) {
            EXPECT_TRUE(blankColumns(image, x, x + 1, kBackRgb)) << "column " << x;
        }
}

// Every lit pixel belongs to a whole 2 x 2 dot on the 3-pixel grid (the top row of dots is cut
// to one pixel by the strip's place), in one of the dot colours.
void expectOnDotGrid(const QImage& image, int stripX, const std::vector<QRgb>& colours) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            if (c == (kBackRgb & 0xFFFFFF)) continue;
            ++lit;
            ASSERT_NE(std::find_if(colours.begin(), colours.end(),
                                   [c](QRgb k) { return (k & 0xFFFFFF) == c; }),
                      colours.end())
                << x << "," << y;
            const int sx = x - stripX, sy = y + 1;
            ASSERT_LT(((sx % 3) + 3) % 3, 2) << x << "," << y;
            ASSERT_LT(sy % 3, 2) << x << "," << y;
            const int x0 = x - (((sx % 3) + 3) % 3), y0 = y - sy % 3;
            for (int py = std::max(y0, 0); py <= y0 + 1 && py < image.height(); ++py)
                for (int px = x0; px <= x0 + 1 && px < image.width(); ++px)
                    ASSERT_EQ(image.pixel(px, py) & 0xFFFFFF, c) << "partner of " << x << "," << y;
        }
    EXPECT_GT(lit, 0);
}

class DotDisplayTest : public ::testing::Test {
protected:
    DotDisplayTest() {
        ctl.ReadProperties(PropertyBag{{QStringLiteral("BackColor"), kBack},
                                       {QStringLiteral("ForeColor"), kFore}});
        ctl.resize(432, 56);
    }
    RecordingWaits waits;
    ChimeiCtl_DX ctl;
};

TEST_F(DotDisplayTest, ShortNameIsSpreadOverTheLine) {
    ctl.SetChimei(q(u"系統選別中"));
    EXPECT_FALSE(ctl.isScrolling());
    EXPECT_EQ(ctl.stripX(), 0);
    const int xs[] = {27, 108, 189, 270, 351};
    std::vector<Cell> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back({xs[i], glyph(q(u"系統選別中").mid(i, 1)), kForeRgb});
    const QImage image = shown(ctl);
    expectCells(image, cells);
    expectOnDotGrid(image, 0, {kForeRgb});
}

TEST_F(DotDisplayTest, EightCharactersFillTheLineAndStand) {
    const QString name = q(u"東京駅前のＡ丁目");
    ctl.SetChimei(name);
    EXPECT_FALSE(ctl.isScrolling());
    EXPECT_EQ(ctl.stripWidth(), 432);
    std::vector<Cell> cells;
    for (int i = 0; i < 8; ++i) cells.push_back({54 * i, glyph(name.mid(i, 1)), kForeRgb});
    expectCells(shown(ctl), cells);
}

TEST_F(DotDisplayTest, NineCharactersScrollFromTheRightEdgeThenPause) {
    ctl.setSpeed(400);  // 4 pixels a step, 256 a second
    ctl.SetChimei(q(u"東京駅前のＡ丁目前"));
    EXPECT_TRUE(ctl.isScrolling());
    EXPECT_FALSE(ctl.StopScroll());
    EXPECT_EQ(ctl.stripWidth(), 486);
    EXPECT_TRUE(blankColumns(shown(ctl), 0, 432, kBackRgb));  // the pass starts beyond the edge

    ctl.advanceScroll(1000);
    EXPECT_EQ(ctl.stripX(), 176);
    QImage image = shown(ctl);
    expectCells(image, {{176, glyph(q(u"東")), kForeRgb},
                        {230, glyph(q(u"京")), kForeRgb},
                        {284, glyph(q(u"駅")), kForeRgb},
                        {338, glyph(q(u"前")), kForeRgb},
                        {392, glyph(q(u"の")), kForeRgb}});
    expectOnDotGrid(image, 176, {kForeRgb});

    ctl.advanceScroll(3000);  // past the end of the pass: blank for the pause
    EXPECT_TRUE(blankColumns(shown(ctl), 0, 432, kBackRgb));
    ctl.advanceScroll(1400);
    EXPECT_EQ(ctl.stripX(), 432);
    ctl.advanceScroll(100 + 10 * kScrollStepMs);  // pause over, ten steps on
    EXPECT_EQ(ctl.stripX(), 392);
    EXPECT_TRUE(waits.sleeps.empty());  // the scroll never blocks the thread
}

TEST_F(DotDisplayTest, PrefixAndNameInTheirOwnColours) {
    ctl.setTsugiwaMode(1);
    ctl.setTsugiwaFontMode(1);
    ctl.setFontBold(true);  // the prefix stays regular: TsugiwaBold is off
    const QString name = q(u"市役所前駅東");
    ctl.SetChimei(name);
    EXPECT_FALSE(ctl.isScrolling());
    std::vector<Cell> cells = {
        {0, glyph(q(u"次")), kPrefixRgb},
        {54, glyph(q(u"は"), DotFace::Mincho, false, kSmallDotFontPixels, 4), kPrefixRgb}};
    for (int i = 0; i < 6; ++i)
        cells.push_back({108 + 54 * i, glyph(name.mid(i, 1), DotFace::Gothic, true), kForeRgb});
    const QImage image = shown(ctl);
    expectCells(image, cells);
    expectOnDotGrid(image, 0, {kForeRgb, kPrefixRgb});
}

TEST_F(DotDisplayTest, PrefixModesAndFaces) {
    const struct {
        int mode, fontMode;
        bool bold;
        DotFace tsugi, wa;
        int waPixels, waY;
    } cases[] = {
        {2, 0, false, DotFace::Gothic, DotFace::Gothic, kDotFontPixels, 0},
        {2, 2, true, DotFace::Mincho, DotFace::Mincho, kDotFontPixels, 0},
        {1, 3, false, DotFace::Mincho, DotFace::Gothic, kSmallDotFontPixels, 4},
    };
    for (const auto& c : cases) {
        ctl.setTsugiwaMode(c.mode);
        ctl.setTsugiwaFontMode(c.fontMode);
        ctl.setTsugiwaBold(c.bold);
        ctl.SetChimei(q(u"駅"));
        SCOPED_TRACE(c.mode * 10 + c.fontMode);
        expectCells(shown(ctl), {{0, glyph(q(u"次"), c.tsugi, c.bold), kPrefixRgb},
                                 {54, glyph(q(u"は"), c.wa, c.bold, c.waPixels, c.waY), kPrefixRgb},
                                 {242, glyph(q(u"駅")), kForeRgb}});
    }
}

TEST_F(DotDisplayTest, SevenCharactersScrollTogetherWithThePrefix) {
    ctl.setTsugiwaMode(2);
    ctl.setSpeed(400);
    ctl.SetChimei(q(u"東京駅前の丁目"));
    EXPECT_TRUE(ctl.isScrolling());
    EXPECT_EQ(ctl.stripWidth(), 486);
    ctl.advanceScroll(1000);
    expectCells(shown(ctl), {{176, glyph(q(u"次")), kPrefixRgb},
                             {230, glyph(q(u"は")), kPrefixRgb},
                             {284, glyph(q(u"東")), kForeRgb},
                             {338, glyph(q(u"京")), kForeRgb},
                             {392, glyph(q(u"駅")), kForeRgb}});
}

TEST_F(DotDisplayTest, VerticalFormsAndFontModeFaces) {
    ctl.SetChimei(q(u"丨↓"));
    expectCells(shown(ctl), {{135, glyph(q(u"ー")), kForeRgb}, {243, glyph(q(u"→")), kForeRgb}});

    ctl.setFontMode(2);
    ctl.SetChimei(q(u"東の"));
    expectCells(shown(ctl), {{135, glyph(q(u"東"), DotFace::Gothic), kForeRgb},
                             {243, glyph(q(u"の"), DotFace::Mincho), kForeRgb}});

    ctl.setFontMode(4);
    ctl.SetChimei(q(u"ＡAB"));  // pieces "Ａ" and "AB"
    expectCells(shown(ctl), {{135, glyph(q(u"Ａ"), DotFace::Gothic), kForeRgb},
                             {243, glyph(q(u"AB"), DotFace::Mincho), kForeRgb}});
}

TEST_F(DotDisplayTest, SettingBackColorOrAppearanceBlanksTheLine) {
    QSignalSpy changed(&ctl, &DotNameDisplay::propertyChanged);
    ctl.SetChimei(q(u"駅前"));
    ctl.setBackColor(0x102030);
    EXPECT_TRUE(blankColumns(shown(ctl), 0, 432, rgbOfBgr(0x102030)));
    ctl.setBackColor(kBack);
    ctl.SetChimei(q(u"駅前"));
    ctl.setAppearance(0);
    EXPECT_TRUE(blankColumns(shown(ctl), 0, 432, kBackRgb));
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][0].toString(), "BackColor");
    EXPECT_EQ(changed[2][0].toString(), "Appearance");

    // A new ForeColor leaves the dots already drawn as they are.
    ctl.SetChimei(q(u"駅"));
    ctl.setForeColor(0x00FF00);
    expectCells(shown(ctl), {{188, glyph(q(u"駅")), kForeRgb}});
}

TEST_F(DotDisplayTest, EmptyTextBlanksARunningScrollUntilTheNextName) {
    ctl.setSpeed(400);
    ctl.SetChimei(q(u"東京駅前のＡ丁目前"));
    ctl.advanceScroll(1000);
    ctl.SetChimei(QString());
    EXPECT_TRUE(blankColumns(shown(ctl), 0, 432, kBackRgb));
    EXPECT_TRUE(ctl.isScrolling());
    ctl.advanceScroll(100);
    EXPECT_LT(ctl.stripX(), 176);

    ctl.SetChimei(q(u"駅"));
    EXPECT_FALSE(ctl.isScrolling());
    EXPECT_TRUE(ctl.StopScroll());
    ctl.advanceScroll(1000);  // a late frame of the old scroll moves nothing
    expectCells(shown(ctl), {{188, glyph(q(u"駅")), kForeRgb}});
}

TEST_F(DotDisplayTest, StopScrollEndsTheScrollWithTheStripAtTheStart) {
    ctl.SetChimei(q(u"東京駅前のＡ丁目前"));
    ctl.advanceScroll(5000);
    ctl.setStopScroll(true);
    ctl.advanceScroll(16);
    EXPECT_FALSE(ctl.isScrolling());
    EXPECT_EQ(ctl.stripX(), 0);
    const QImage image = shown(ctl);
    EXPECT_TRUE(cellShows(image, 0, glyph(q(u"東")), kForeRgb));
}

TEST_F(DotDisplayTest, SpeedZeroBecomesOneWhenAScrollStarts) {
    ctl.setSpeed(0);
    ctl.SetChimei(q(u"駅前"));
    EXPECT_EQ(ctl.Speed(), 0);  // a standing name leaves it
    QSignalSpy changed(&ctl, &DotNameDisplay::propertyChanged);
    ctl.SetChimei(q(u"東京駅前のＡ丁目前"));
    EXPECT_EQ(ctl.Speed(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), "Speed");
}

TEST_F(DotDisplayTest, EventsRunBeforeAndAfterDrawingAndNothingSleeps) {
    ctl.SetChimei(q(u"駅前"));
    EXPECT_EQ(waits.eventRuns, 2);
    ctl.SetChimei(QString());
    EXPECT_EQ(waits.eventRuns, 3);
    EXPECT_EQ(ctl.text(), QString());
    EXPECT_TRUE(waits.sleeps.empty());
}

// Waits whose event run steps in the next stop, as a click on the control panel would.
class SteppingWaits : public Waits {
public:
    ScopedReplacement<WaitsSeam> installed_{this};
    SteppingWaits(DotNameDisplay& d, QString next) : display(d), nextName(std::move(next)) {}
    void sleep(int) override {}
    void doEvents() override {
        if (++runs == stepAt) display.SetChimei(nextName);
    }
    DotNameDisplay& display;
    QString nextName;
    int runs = 0, stepAt = 1;
};

TEST_F(DotDisplayTest, ANameSteppedInWhileEventsRunIsTheOneShown) {
    for (int stepAt : {1, 2}) {
        SteppingWaits stepping(ctl, q(u"駅"));
        stepping.stepAt = stepAt;
        ctl.SetChimei(q(u"東京駅前のＡ丁目前"));
        SCOPED_TRACE(stepAt);
        EXPECT_EQ(ctl.text(), q(u"駅"));
        EXPECT_FALSE(ctl.isScrolling());
        expectCells(shown(ctl), {{188, glyph(q(u"駅")), kForeRgb}});
    }
}

TEST_F(DotDisplayTest, StandingAndScrollingNamesPrintNoGlyphsAgain) {
    ctl.SetChimei(q(u"東京駅前のＡ丁目前"));
    const int printed = glyphCache().rasterCount();
    ctl.SetChimei(q(u"東京駅前のＡ丁目前"));
    for (int i = 0; i < 100; ++i) ctl.advanceScroll(16);
    EXPECT_EQ(glyphCache().rasterCount(), printed);
}

// Names prepared while events run (a route load's lamp test) print nothing when shown later: the
// pieces of double-byte and half-width text, a piece that splits a character, a vertical form
// drawn in its horizontal one, in both faces of the font mode, and the "次は" prefix in both its
// modes. What they show is what an unprepared display shows.
TEST_F(DotDisplayTest, PreparedNamesPrintNoGlyphWhenShown) {
    const QStringList names{q(u"鷺沼蛸薬師"), q(u"ｱ蛙"), q(u"ｶﾞｲﾄﾞ鵜の木丨↓"),
                            q(u"鶯谷駅西口の鰻横丁入口前")};
    for (const std::int16_t fontMode : {0, 1}) {
        SCOPED_TRACE(fontMode);
        ctl.setFontMode(fontMode);
        ctl.setTsugiwaMode(0);
        const int before = glyphCache().rasterCount();
        ctl.PrepareNames(names);
        QTest::qWait(100);
        EXPECT_GT(glyphCache().rasterCount(), before);
        const int prepared = glyphCache().rasterCount();
        for (const std::int16_t prefix : {0, 1, 2}) {
            ctl.setTsugiwaMode(prefix);
            for (const QString& name : names) {
                ctl.SetChimei(name);
                EXPECT_EQ(glyphCache().rasterCount(), prepared) << name.toStdString();
            }
        }
        ChimeiCtl_DX fresh;
        fresh.ReadProperties(PropertyBag{{QStringLiteral("BackColor"), kBack},
                                         {QStringLiteral("ForeColor"), kFore},
                                         {QStringLiteral("FontMode"), fontMode}});
        fresh.resize(432, 56);
        ctl.setTsugiwaMode(0);
        for (const QString& name : names) {
            ctl.SetChimei(name);
            fresh.SetChimei(name);
            EXPECT_EQ(shown(ctl), shown(fresh)) << name.toStdString();
        }
    }
}

TEST_F(DotDisplayTest, SettersStoreAndMarkChanged) {
    QSignalSpy changed(&ctl, &DotNameDisplay::propertyChanged);
    const struct { int in, stored; } modes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (const auto& m : modes) {
        ctl.setTsugiwaMode(static_cast<std::int16_t>(m.in));
        EXPECT_EQ(ctl.TsugiwaMode(), m.stored) << m.in;
    }
    // The others are stored as given.
    ctl.setTsugiwaFontMode(7);
    ctl.setFontMode(9);
    ctl.setSpeed(-3);
    ctl.setScrollStartWait(-1);
    ctl.setMode(4);
    EXPECT_EQ(ctl.TsugiwaFontMode(), 7);
    EXPECT_EQ(ctl.FontMode(), 9);
    EXPECT_EQ(ctl.Speed(), -3);
    EXPECT_EQ(ctl.ScrollStartWait(), -1);
    EXPECT_EQ(ctl.Mode(), 4);
    EXPECT_EQ(changed.count(), 10);
    EXPECT_EQ(changed.back()[0].toString(), "Mode");
}

TEST_F(DotDisplayTest, PropertiesLoadUncheckedAndSaveOnlyWhatDiffers) {
    ChimeiCtl_DX fresh;
    PropertyBag empty;
    fresh.WriteProperties(empty);
    EXPECT_TRUE(empty.values().isEmpty());

    const PropertyBag stored{
        {"BackColor", 1},   {"ForeColor", 2},    {"Speed", 300},         {"ScrollStartWait", 0},
        {"Mode", 1},        {"Appearance", 0},   {"FontMode", 3},        {"FontBold", true},
        {"TsugiwaMode", 7}, {"TsugiwaColor", 4}, {"TsugiwaFontMode", 2}, {"TsugiwaBold", true}};
    fresh.ReadProperties(stored);
    EXPECT_EQ(fresh.TsugiwaMode(), 7);  // loading does not correct
    EXPECT_EQ(fresh.Appearance(), 0);
    PropertyBag saved;
    fresh.WriteProperties(saved);
    EXPECT_EQ(saved.values(), stored.values());
    EXPECT_TRUE(blankColumns(shown(fresh), 0, 432, rgbOfBgr(1)));
}

// The stop-name line where the panel has it, in the panel's colours.
ChimeiCtl_DX* lineOnPanel(QWidget& panel) {
    panel.resize(544, 282);
    auto* ctl = new ChimeiCtl_DX(&panel);
    ctl->ReadProperties(PropertyBag{{"BackColor", kBack}, {"ForeColor", kFore}});
    ctl->setGeometry(80, 19, 432, 56);
    return ctl;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// A scroll frame moves the pixels already in the window and paints only the columns that come
// into view: the window then shows exactly what a full paint of the line shows, and neither the
// panel nor the line around the viewport paints again. Frames run before, across and after a
// pass's end, and through a name replaced while it scrolls.
TEST(DotLineOnAPanel, ScrollFramesMoveTheWindowsPixelsWithoutRepaintingThePanel) {
    RecordingWaits waits;
    QWidget panel;
    ChimeiCtl_DX* ctl = lineOnPanel(panel);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ctl->setSpeed(400);  // 2 pixels a step
    ctl->setScrollStartWait(0);
    ctl->SetChimei(q(u"東京駅前のＡ丁目前"));
    QCoreApplication::processEvents();

    PaintCounter panelPaints(&panel), linePaints(ctl);
    // The window's pixels where the line is, in device pixels like a render of the line.
    const auto windowShows = [&] {
        const QImage window = panel.screen()->grabWindow(panel.winId()).toImage();
        const qreal dpr = window.devicePixelRatio();
        return window.copy(QRectF(80 * dpr, 19 * dpr, 432 * dpr, 56 * dpr).toRect())
            .convertToFormat(QImage::Format_RGB32);
    };
    const double frames[] = {1000.0 / 60, 1000.0 / 60, 250, 7, 3000, 1000.0 / 60, 40};
    for (double ms : frames) {
        ctl->advanceScroll(ms);
        QCoreApplication::processEvents();
        ASSERT_EQ(windowShows(), shown(*ctl)) << "strip at " << ctl->stripX();
    }
    ctl->SetChimei(q(u"市役所南通り交差点前"));
    QCoreApplication::processEvents();
    for (int frame = 0; frame < 5; ++frame) {
        ctl->advanceScroll(1000.0 / 60);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(windowShows(), shown(*ctl));
    EXPECT_EQ(panelPaints.paints, 0);
    EXPECT_EQ(linePaints.paints, 0);
}

// On a window system the window shows a full paint of the line whatever happened to the
// window between frames: covered by another window and uncovered (an expose), moved, the display
// moved on the panel, the window made again; and with a name too long for the images the window
// system can hold. Offscreen there is no other window and nothing is exposed.
TEST(DotLineOnAPanel, TheWindowShowsTheLineAfterCoverUncoverAndMoves) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "needs a window system";
    RecordingWaits waits;
    QWidget panel;
    ChimeiCtl_DX* ctl = lineOnPanel(panel);
    panel.move(100, 100);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // On X11 the frames are copies from the strip the X server holds (at a scale of 1).
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        EXPECT_NE(WindowPixmap::forWindow(panel.windowHandle()).get(), nullptr)
            << "built without xcb";
    }
    ctl->setScrollStartWait(0);
    ctl->SetChimei(q(u"東京駅前のＡ丁目前"));
    QCoreApplication::processEvents();

    // Frames at 2 pixels a step; in between, the slowest speed keeps the scroll's own timer
    // from moving the strip while the window settles, so that what the window shows then is
    // what the toolkit put there.
    const auto frames = [&](int n) {
        ctl->setSpeed(400);
        for (int i = 0; i < n; ++i) {
            ctl->advanceScroll(1000.0 / 60);
            QCoreApplication::processEvents();
        }
        ctl->setSpeed(1);
    };
    const auto windowShows = [&] {
        const QImage window = panel.screen()->grabWindow(panel.winId()).toImage();
        const qreal dpr = window.devicePixelRatio();
        const QPoint at = ctl->mapTo(&panel, QPoint(0, 0));
        return window.copy(QRectF(at.x() * dpr, at.y() * dpr, 432 * dpr, 56 * dpr).toRect())
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto settle = [] {
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(20);
            QCoreApplication::processEvents();
        }
    };

    frames(8);
    QWidget cover;
    cover.setWindowFlag(Qt::FramelessWindowHint);
    cover.setGeometry(QRect(panel.mapToGlobal(QPoint(0, 0)), panel.size()));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    frames(8);  // while covered
    cover.hide();
    settle();
    EXPECT_EQ(windowShows(), shown(*ctl)) << "after the cover, strip at " << ctl->stripX();
    frames(4);
    EXPECT_EQ(windowShows(), shown(*ctl)) << "frames after the cover";

    panel.move(panel.pos() + QPoint(37, 21));
    settle();
    frames(4);
    EXPECT_EQ(windowShows(), shown(*ctl)) << "panel moved";

    ctl->move(ctl->pos() + QPoint(-30, 40));
    settle();
    frames(4);
    EXPECT_EQ(windowShows(), shown(*ctl)) << "display moved on the panel";

    // The panel's native window made again: the line copies onto the new one.
    panel.hide();
    panel.windowHandle()->destroy();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    settle();
    frames(4);
    EXPECT_EQ(windowShows(), shown(*ctl)) << "window made again";

    // 700 characters make a strip of about 38,000 pixels, wider than an X pixmap can be.
    ctl->SetChimei(QString(700, u'東'));
    frames(150);
    EXPECT_EQ(windowShows(), shown(*ctl)) << "a very long name, strip at " << ctl->stripX();
}

// On X11 a running scroll's frames go on without the user-interface thread: the name keeps
// moving while that thread is busy, and once the frames come back (a repaint of the panel, a new
// speed) the window shows exactly what a full paint of the line at its place shows.
TEST(DotLineOnAPanel, TheNameRunsOnWhileTheUserInterfaceThreadIsBusy) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "the frames run on their own only on X11";
    RecordingWaits waits;
    QWidget panel;
    ChimeiCtl_DX* ctl = lineOnPanel(panel);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    if (panel.windowHandle()->devicePixelRatio() != 1) GTEST_SKIP() << "only at a scale of 1";
    const auto windowShows = [&] {
        const QImage window = panel.screen()->grabWindow(panel.winId()).toImage();
        return window.copy(80, 19, 432, 56).convertToFormat(QImage::Format_RGB32);
    };
    ctl->setSpeed(400);
    ctl->setScrollStartWait(0);
    ctl->SetChimei(q(u"東京駅前のＡ丁目前"));
    QTest::qWait(100);  // the first frames, on the timer

    const int before = ctl->stripX();
    const QImage first = windowShows();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // no event runs here
    EXPECT_NE(windowShows(), first);
    EXPECT_LT(ctl->stripX(), before - 10);

    // A widget shown in front of the line stays in front: the frames stop copying over it.
    QWidget front(&panel);
    front.setGeometry(200, 30, 50, 30);
    front.setAutoFillBackground(true);
    front.setPalette(QPalette(Qt::red));
    front.show();
    QTest::qWait(50);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(windowShows().pixel(200 - 80 + 25, 30 - 19 + 15), qRgb(255, 0, 0));
    front.hide();
    QTest::qWait(60);

    // Back on the timer at a new speed, too slow to move again while the window is compared.
    ctl->setSpeed(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(windowShows(), shown(*ctl)) << "strip at " << ctl->stripX();
}

TEST(PlainDotLine, ScrollsFromNineCellsAtTheFractionalStepWithoutPrefix) {
    RecordingWaits waits;
    ChimeiCtl_D line;
    line.ReadProperties(PropertyBag{{"BackColor", kBack}, {"ForeColor", kFore}});
    line.resize(432, 56);
    line.SetChimei(q(u"東京駅前のＡ丁目"));
    EXPECT_FALSE(line.isScrolling());
    line.setSpeed(400);  // 2 pixels a step, 128 a second
    line.SetChimei(q(u"東京駅前のＡ丁目前"));
    EXPECT_TRUE(line.isScrolling());
    line.advanceScroll(1000);
    EXPECT_EQ(line.stripX(), 304);
    expectCells(shown(line), {{304, glyph(q(u"東")), kForeRgb},
                              {358, glyph(q(u"京")), kForeRgb},
                              {412, glyph(q(u"駅")), kForeRgb}});
}

}  // namespace
