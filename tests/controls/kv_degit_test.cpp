/*
 * Drives the digit cell widget through its setters, properties, dialog and mouse events, and
 * judges it by stored values and by pixels of the rendered image. Two kinds of change are kept
 * apart: the value and the colours redraw the cell, while shift, fill and zero mode are only
 * stored until the next redraw. Loading properties and the settings dialog skip the limits that
 * the setters apply.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include "controls/kv_degit.h"
#include "tests/support/cell_pixels.h"
#include "tests/support/digit_dialog_fake.h"

namespace {

using cell_pixels::litPerPosition;
using cell_pixels::render;

// A fare cell of the panel's lower rows: three digits of size class 2 in face B.
struct FareCell : ::testing::Test {
    Kv_Degit cell;
    // With these settings the cell is 57 by 29 pixels, 19 per digit. The other settings keep their
    // defaults until a test changes them.
    FareCell() {
        cell.setKeta(3);
        cell.setDegitSize(2);
        cell.setDegitStyle(1);
    }
};

// The digit count is part of a row because the limits of FillZero and Shift depend on it.
struct SetterCase {
    const char* property;
    int keta, input, stored;
};

// With 3 digits, FillZero 9 is cut to 3 and Shift 5 to 2, one less than the count. ZeroMode above
// 3 becomes 0, but negative modes are kept. Keta outside 1 to 15 becomes 4, and DegitStyle 9 is
// stored as given.
TEST(KvDegitSetters, CorrectOutOfRangeValuesAndMarkTheChange) {
    const SetterCase cases[] = {
        {"FillZero", 3, 9, 3},   {"FillZero", 3, 2, 2},  {"FillZero", 3, -1, -1},
        {"Shift", 3, 5, 2},      {"Shift", 3, -2, 0},    {"Shift", 4, 3, 3},
        {"ZeroMode", 3, 7, 0},   {"ZeroMode", 3, 4, 0},  {"ZeroMode", 3, 3, 3},
        {"ZeroMode", 3, -3, -3}, {"Keta", 3, 0, 4},      {"Keta", 3, 16, 4},
        {"Keta", 3, 15, 15},     {"DegitSize", 3, 5, 0}, {"DegitSize", 3, 3, 3},
        {"DegitStyle", 3, 9, 9},
    };
    for (const SetterCase& c : cases) {
        Kv_Degit cell;
        cell.setKeta(static_cast<std::int16_t>(c.keta));
        // The spy is attached after setKeta, so the preparation is not counted as a change.
        QSignalSpy changed(&cell, &Kv_Degit::propertyChanged);
        const auto v = static_cast<std::int16_t>(c.input);
        const QString p = QString::fromLatin1(c.property);
        int stored = 0;
        if (p == "FillZero") cell.setFillZero(v), stored = cell.FillZero();
        if (p == "Shift") cell.setShift(v), stored = cell.Shift();
        if (p == "ZeroMode") cell.setZeroMode(v), stored = cell.ZeroMode();
        if (p == "Keta") cell.setKeta(v), stored = cell.Keta();
        if (p == "DegitSize") cell.setDegitSize(v), stored = cell.DegitSize();
        if (p == "DegitStyle") cell.setDegitStyle(v), stored = cell.DegitStyle();
        EXPECT_EQ(stored, c.stored) << c.property << " " << c.input;
        // This must be an ASSERT, since the next line reads the first recorded signal.
        ASSERT_EQ(changed.size(), 1) << c.property;
        EXPECT_EQ(changed[0][0].toString(), p);
    }
}

TEST(KvDegitSize, FollowsDigitCountAndSizeClass) {
    struct Case {
        int keta, size;
        QSize expected;
    };
    // Width is the digit count times 13, 17, 19 or 11 pixels for size classes 0 to 3, so 5 digits
    // of class 1 give 85. The last row corrects both inputs, to 4 digits and class 0.
    for (const Case& c :
         {Case{4, 0, {52, 20}}, Case{3, 2, {57, 29}}, Case{4, 2, {76, 29}}, Case{2, 0, {26, 20}},
          Case{5, 1, {85, 26}}, Case{1, 3, {11, 15}}, Case{0, 9, {52, 20}}}) {
        Kv_Degit cell;
        cell.setDegitSize(static_cast<std::int16_t>(c.size));
        // Set after the size class, so the final size shows that changing the count resizes the
        // cell with the class already chosen.
        cell.setKeta(static_cast<std::int16_t>(c.keta));
        EXPECT_EQ(cell.size(), c.expected) << c.keta << " digits, size " << c.size;
    }
}

TEST_F(FareCell, ValueLightsItsDigitsRightAligned) {
    cell.setValue(123);
    EXPECT_EQ(cell.drawnText(), QStringLiteral("123"));
    for (int lit : litPerPosition(cell)) EXPECT_GT(lit, 20);

    cell.setValue(5);
    // Shift, fill and zero mode show at the next redraw only.
    const QImage unshifted = render(cell);
    // These three setters change what the next redraw will produce, yet the picture must stay
    // equal to the one taken before them.
    cell.setShift(1);
    cell.setFillZero(3);
    cell.setZeroMode(1);
    EXPECT_EQ(render(cell), unshifted);
    cell.setFillZero(0);
    // Setting the same value again is what brings the waiting shift into the picture. The 5 moves
    // from the last position to the middle one, while Value still returns 5.
    cell.setValue(5);
    const std::vector<int> shifted = litPerPosition(cell);
    EXPECT_EQ(shifted[0], 0);
    EXPECT_GT(shifted[1], 0);
    EXPECT_EQ(shifted[2], 0);
    EXPECT_EQ(cell.Value().toInt(), 5);
}

TEST_F(FareCell, BlankShowsOnlyTheUnlitEights) {
    cell.setValue(QString());
    const QImage image = render(cell);
    int unlit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor px = image.pixelColor(x, y);
            // The unlit colour, the background and their blends are all greys.
            EXPECT_TRUE(px.red() == px.green() && px.green() == px.blue()) << x << "," << y;
            // Adds one for an exact match only, so blended edge pixels are not counted.
            unlit += px.rgb() == QColor(0x96, 0x96, 0x96).rgb();
        }
    EXPECT_GT(unlit, 100);
}

TEST_F(FareCell, ResetDegitLightsEverySegmentOrBlanksAndKeepsTheSettings) {
    cell.setShift(1);
    cell.setZeroMode(2);
    cell.setFillZero(2);
    // Zero in mode 2 is drawn blank, which gives a picture of unlit eights to compare with both
    // resets.
    cell.setValue(0);
    const QImage blank = render(cell);

    // All three positions light up although Shift is 1, so the reset does not move its eights the
    // way setValue moves a number.
    cell.ResetDegit(true);
    EXPECT_EQ(cell.Value(), QVariant(QStringLiteral("888")));
    const QImage lit = render(cell);
    // Every pixel of the unlit eights is now lit, and no unlit pixel is left.
    EXPECT_EQ(cell_pixels::countColour(lit, lit.rect(), cell.BaseForeColor()), 0);
    EXPECT_EQ(cell_pixels::countColour(lit, lit.rect(), cell.DegitForeColor()),
              cell_pixels::countColour(blank, blank.rect(), cell.BaseForeColor()));
    EXPECT_EQ((std::vector<int>{cell.Shift(), cell.ZeroMode(), cell.FillZero()}),
              (std::vector<int>{1, 2, 2}));

    // Leaves an empty string as the value, not the 0 set earlier, though both draw the same blank
    // picture.
    cell.ResetDegit(false);
    EXPECT_EQ(cell.Value(), QVariant(QString()));
    EXPECT_EQ(render(cell), blank);
    EXPECT_EQ((std::vector<int>{cell.Shift(), cell.ZeroMode(), cell.FillZero()}),
              (std::vector<int>{1, 2, 2}));
}

TEST_F(FareCell, ColoursAndBackgroundRedraw) {
    cell.setValue(7);
    // Unlike shift and fill, colours set after the value show without another setValue.
    cell.setDegitForeColor(0x0000FF);
    cell.setBaseForeColor(0x202020);
    cell.setBackColor(0x00FF00);
    const QImage image = render(cell);
    EXPECT_GT(cell_pixels::countColour(image, image.rect(), 0x0000FF), 20);
    EXPECT_GT(cell_pixels::countColour(image, image.rect(), 0x202020), 20);
    // The corner pixel lies outside the digit shapes, so it shows the plain background.
    EXPECT_EQ(image.pixel(0, 0), QColor(0, 0xFF, 0).rgb());
}

TEST_F(FareCell, APaintShowsTheLastOfTheRedrawsBeforeIt) {
    // The reference cell receives just the final value and background, so leftovers of 123 or of
    // the first background would make the images differ.
    Kv_Degit expected;
    expected.setKeta(3);
    expected.setDegitSize(2);
    expected.setDegitStyle(1);
    expected.setValue(5);
    expected.setBackColor(0x00FF00);

    cell.setValue(123);
    cell.setBackColor(0x0000FF);
    cell.setValue(5);
    cell.setBackColor(0x00FF00);
    // Settings that wait for the next redraw stay out of the picture, painted or not yet.
    cell.setShift(1);
    cell.setFillZero(3);
    EXPECT_EQ(render(cell), render(expected));
}

// The dialog's values are taken over for each result code, with no check against the digit count:
// for 3 digits the setters would have cut Shift 5 to 2 and FillZero 9 to 3.
TEST_F(FareCell, ShowSetDlgKeepsTheDialogsValuesWhateverTheResult) {
    ScriptedDigitDialog dialog;
    cell.setZeroMode(1);
    cell.setShift(1);
    cell.setFillZero(2);
    cell.setValue(5);
    // Attached after the setters, so an empty spy at the end means that the dialog path emits no
    // propertyChanged.
    QSignalSpy changed(&cell, &Kv_Degit::propertyChanged);
    for (std::int32_t result : {0, 1, 7}) {
        // Even values beyond the setters' limits are kept as the dialog left them.
        dialog.answer = ScriptedDigitDialog::Values{3, 5, 9};
        dialog.result = result;
        EXPECT_EQ(cell.ShowSetDlg(), result);
        EXPECT_EQ(cell.ZeroMode(), 3);
        EXPECT_EQ(cell.Shift(), 5);
        EXPECT_EQ(cell.FillZero(), 9);
    }
    ASSERT_EQ(dialog.calls.size(), 3u);
    EXPECT_EQ(dialog.calls[0].owner, &cell);
    EXPECT_EQ(dialog.calls[0].digitCount, 3);
    // Only the first call is compared with the initial settings, because from the second call on
    // the cell already holds 3, 5 and 9.
    EXPECT_EQ(dialog.calls[0].given, (ScriptedDigitDialog::Values{1, 1, 2}));
    EXPECT_TRUE(changed.isEmpty());
    // The cell redrew with what the dialog left: five shifted out of sight.
    EXPECT_EQ(cell.drawnText(), QStringLiteral("   "));
}

TEST(KvDegitProperties, LoadStoresAsReadWithoutRedrawOrResize) {
    Kv_Degit cell;
    // Draws digits first, so the image check at the end would notice if they survived the load.
    cell.setValue(42);
    const QSize before = cell.size();
    // Keta 20, Shift 30 and ZeroMode 9 are beyond what the setters accept, and loading must still
    // store them as they are. DegitSize 2 must not resize the cell either.
    cell.ReadProperties(PropertyBag{{QStringLiteral("Keta"), 20},
                                    {QStringLiteral("Shift"), 30},
                                    {QStringLiteral("ZeroMode"), 9},
                                    {QStringLiteral("DegitSize"), 2},
                                    {QStringLiteral("Value"), QStringLiteral("123")},
                                    {QStringLiteral("UserSet"), false},
                                    {QStringLiteral("BackColor"), 0x0000FF}});
    EXPECT_EQ(cell.Keta(), 20);
    EXPECT_EQ(cell.Shift(), 30);
    EXPECT_EQ(cell.ZeroMode(), 9);
    EXPECT_EQ(cell.Value(), QVariant(QStringLiteral("123")));
    EXPECT_FALSE(cell.UserSet());
    EXPECT_EQ(cell.BaseForeColor(), 0x969696);  // not in the bag: its default
    EXPECT_EQ(cell.size(), before);
    // The surface shows only its new background.
    const QImage image = render(cell);
    // Every pixel has the background colour: neither the loaded "123" nor the unlit eights are
    // drawn by loading.
    EXPECT_EQ(cell_pixels::countColour(image, image.rect(), 0x0000FF),
              image.width() * image.height());
}

TEST(KvDegitProperties, SaveWritesOnlyWhatDiffersAndLoadsBack) {
    Kv_Degit fresh;
    PropertyBag empty;
    fresh.WriteProperties(empty);
    // A new cell holds only defaults, so it writes nothing.
    EXPECT_TRUE(empty.values().isEmpty());

    Kv_Degit cell;
    cell.setKeta(3);
    cell.setDegitSize(2);
    cell.setDegitStyle(1);
    cell.setFillZero(2);
    cell.setValue(QStringLiteral("123"));
    cell.setUserSet(false);
    cell.setBackColor(0x404040);
    PropertyBag bag;
    cell.WriteProperties(bag);
    // The expected names are in alphabetical order, not in the order of the setters above. Shift
    // and ZeroMode were left alone and so are missing.
    EXPECT_EQ(bag.values().keys(), (QStringList{"BackColor", "DegitSize", "DegitStyle", "FillZero",
                                                "Keta", "UserSet", "Value"}));
    // Keys missing from the bag load as defaults, so saving the loaded cell has to give the same
    // bag again.
    Kv_Degit loaded;
    loaded.ReadProperties(bag);
    PropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again.values(), bag.values());
}

// One left double click must raise the signal exactly once.
TEST(KvDegitEvents, DoubleClickRaisesDblClick) {
    Kv_Degit cell;
    QSignalSpy spy(&cell, &Kv_Degit::DblClick);
    QTest::mouseDClick(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(spy.size(), 1);
}

}  // namespace
