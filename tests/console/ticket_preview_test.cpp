// The ticket preview of the console drawn by the real resource library from the example plug-in:
// what the refresh shows, the date it prints, opening the preview, copying the ticket, and what a
// plug-in loaded puts beside it.
#include <gtest/gtest.h>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "console/console_names.h"
#include "options/option_ids.h"
#include "platform/cp932.h"
#include "platform/japanese_faces.h"
#include "preview/loaded_plugin.h"
#include "preview/preview_box.h"
#include "reslib/resource_library.h"
#include "tests/console/console_fixture.h"
#include "tests/support/find_control.h"

namespace {

// The real library, remembering the date texts of the drawings.
class WatchedLibrary : public ResourceLibrary {
public:
    ScopedReplacement<ResourceLibrarySeam> installed_{this};
    WatchedLibrary() {}
    std::int32_t Velk4_DrawSeiriken(const QString& plugin, QPainter* dc, const QByteArray& stop,
                                    const QByteArray& date, const QByteArray& time,
                                    std::int32_t route, std::int16_t ticket, std::int16_t index,
                                    std::int16_t company) override {
        dates.push_back(QString::fromLatin1(date));
        return ResourceLibrary::Velk4_DrawSeiriken(plugin, dc, stop, date, time, route, ticket,
                                                   index, company);
    }
    QStringList dates;
};

class TicketPreview : public ConsoleTest {
protected:
    TicketPreview() {
        options.setValue(ids::chkUseSeiriPrev, 1);
        options.setText(ids::txtSeiriPlgDir,
                        QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/full.4SP"));
        writeRoute(QStringLiteral("12"), sampleRoute(5));
    }
    QImage picture() { return control<PreviewBox>(console, "picSeirikenPrev").picture().toImage(); }
    static int inked(const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
        return n;
    }
    WatchedLibrary library;
};

TEST_F(TicketPreview, EveryRefreshDrawsTheTicketAndAPreviewSwitchedOffIsWhite) {
    load(QStringLiteral("12"), QStringLiteral("2"));
    const QImage first = picture();
    EXPECT_GT(inked(first), 500);  // text, border and two barcodes
    // The barcodes stand at the bottom, in the plug-in's ink.
    EXPECT_EQ(first.pixelColor(6, 80), QColor(0x1a, 0x1a, 0x60));

    console.Command2_Click(1);  // the next stop has another ticket number
    EXPECT_NE(picture(), first);

    options.setValue(ids::chkUseSeiriPrev, 0);
    console.Command2_Click(0);
    EXPECT_EQ(inked(picture()), 0);
    EXPECT_EQ(picture().pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(TicketPreview, TheDateOfTheRouteLoadStaysWhenTheDayChanges) {
    options.setValue(ids::Option4_1, -1);
    load(QStringLiteral("12"), QStringLiteral("2"));
    clock.time = clock.time.addDays(1);
    console.Command2_Click(1);
    options.setValue(ids::Option4_0, -1);
    console.Command2_Click(1);
    EXPECT_EQ(library.dates,
              (QStringList{QStringLiteral("03-05-2026"), QStringLiteral("03-05-2026"),
                           QStringLiteral("03-06-2026")}));
}

TEST_F(TicketPreview, Check4OpensThePreviewBeyondTheNarrowWindow) {
    auto& check4 = control<QPushButton>(console, "Check4");
    auto& preview = control<PreviewBox>(console, "picSeirikenPrev");
    EXPECT_EQ(console.width(), 353);  // the design's 5295 twips
    EXPECT_GE(preview.x(), console.width());
    check4.click();
    EXPECT_EQ(console.width(), 600);  // 9000 twips
    EXPECT_EQ(check4.text(), QStringLiteral("<<"));
    EXPECT_EQ(check4.toolTip(), QStringLiteral("整理券プレビューを隠します (P)"));
    EXPECT_LE(preview.geometry().right(), console.width());
    check4.click();
    EXPECT_EQ(console.width(), 359);  // 5385 twips
    EXPECT_EQ(check4.text(), QStringLiteral(">>"));
    EXPECT_EQ(check4.toolTip(), QStringLiteral("整理券プレビューを開きます (P)"));
}

TEST_F(TicketPreview, TheRightButtonOffersTheCopyWhichPutsTheTicketOnTheClipboard) {
    control<QPushButton>(console, "Check4").click();
    console.show();
    load(QStringLiteral("12"), QStringLiteral("2"));
    QGuiApplication::clipboard()->setText(QStringLiteral("前の内容"));

    auto& preview = control<PreviewBox>(console, "picSeirikenPrev");
    auto& menu = control<QMenu>(console, "MnuHide");
    QTest::mouseClick(&preview, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseClick(&preview, Qt::RightButton, {}, QPoint(20, 20));
    ASSERT_TRUE(menu.isVisible());
    ASSERT_EQ(menu.actions().size(), 1);
    QAction* copy = menu.actions()[0];
    EXPECT_EQ(copy->text(), QStringLiteral("コピー(&C)"));
    copy->trigger();
    menu.hide();

    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              picture().convertToFormat(QImage::Format_RGB32));
    EXPECT_GT(inked(copied), 500);
}

// A plug-in loaded sizes the preview box and appends its company names to Combo1 without choosing
// one; a choice made keeps through later loads, and a plug-in chosen anew drops the names first.
TEST_F(TicketPreview, ALoadedPluginSizesThePreviewAndAppendsItsCompaniesChoosingNone) {
    QComboBox& combo = control<QComboBox>(console, console_names::Combo1);
    PreviewBox& box = control<PreviewBox>(console, "picSeirikenPrev");
    const auto names = [&combo] {
        QStringList shown;
        for (int i = 0; i < combo.count(); ++i) shown << combo.itemText(i);
        return shown;
    };
    const QStringList full{QStringLiteral("トワリム交通"), QStringLiteral("トワリム観光バス"),
                           QStringLiteral("市営バス")};
    box.resize(1, 1);
    ASSERT_TRUE(plugin.load(QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/full.4SP")));
    EXPECT_EQ(box.size(), QSize(220, 93));
    EXPECT_EQ(names(), full);
    EXPECT_EQ(combo.currentIndex(), -1);  // no company chosen yet

    combo.setCurrentIndex(1);
    ASSERT_TRUE(plugin.load(QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/full.4SP")));
    EXPECT_EQ(names(), full + full);
    EXPECT_EQ(combo.currentIndex(), 1);

    EXPECT_FALSE(plugin.choose(QString()));
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(box.size(), QSize(220, 93));
}

// The company list shows its names in the console's 9-point Gothic.
TEST_F(TicketPreview, TheCompanyListIsInTheConsolesFace) {
    QComboBox& combo = control<QComboBox>(console, console_names::Combo1);
    ASSERT_TRUE(plugin.load(QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/full.4SP")));
    EXPECT_EQ(combo.font().families(), gothicFamilies());
    EXPECT_EQ(combo.font().pointSizeF(), 9.0);
    EXPECT_FALSE(combo.font().bold());
}

}  // namespace
