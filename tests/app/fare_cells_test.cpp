/*
 * Checks the fare cells of a fully started application, first as laid out at start, then after a
 * double click changes how they show numbers. Each test gets a fresh application from the fixture,
 * whose services leave settings, sound and process end alone. The second test scripts the dialog's
 * answer, so the click runs through without a user.
 */
#include <gtest/gtest.h>
#include <QTest>

#include "app/fareunit_app.h"
#include "app/form1.h"
#include "console/frm_ctl.h"
#include "controls/kv_degit.h"
#include "panel/fare_cell_layout.h"
#include "platform/twips.h"
#include "settings/frm_option.h"
#include "tests/app/app_doubles.h"
#include "tests/support/cell_pixels.h"
#include "tests/support/digit_dialog_fake.h"
#include "tests/support/fakes.h"

namespace {

struct FareCells : ::testing::Test {
    RecordingMessageBoxes boxes;
    // Must stay declared before app, which is constructed from it: members are initialised in
    // declaration order and destroyed in reverse.
    QuietAppServices quiet;
    FareUnitApp app{quiet};
    FareCells() { app.start(); }
};

TEST_F(FareCells, CellsSizeThemselvesToTheFacesLayout) {
    for (int i = 1; i <= 23; ++i) {
        const FareCellPlace& place = fareCellPlace(i);
        Kv_Degit* cell = app.panel().Degit(i);
        EXPECT_EQ(cell->geometry(),
                  twips::rectToPixels(place.cellX, place.cellY, place.cellWidth, kFareCellHeight))
            << i;
        EXPECT_EQ(cell->Keta(), place.keta) << i;
        EXPECT_EQ(cell->DegitStyle(), 1) << i;
        // Zeroed at start: every position unlit.
        EXPECT_EQ(cell->drawnText(), QString()) << i;
    }
    EXPECT_EQ(app.panel().TimeDegit(0)->size(), QSize(26, 20));
    EXPECT_EQ(app.panel().Degit(0)->size(), QSize(52, 20));
    // The options' preview cell: the smallest size class, showing its designed "123".
    Kv_Degit* preview = app.options().previewCell();
    EXPECT_EQ(preview->size(), QSize(52, 20));
    EXPECT_EQ(preview->drawnText(), QStringLiteral("123"));
    EXPECT_FALSE(preview->UserSet());
}

TEST_F(FareCells, DoubleClickedCellSetsAllCellsWithTheControlPanelDisabled) {
    ScriptedDigitDialog dialog;
    // Starts true so that the check below also fails if the dialog never opens and the hook never
    // runs.
    bool controlPanelEnabled = true;
    dialog.whileOpen = [&] { controlPanelEnabled = app.controlPanel().isEnabled(); };
    dialog.answer = ScriptedDigitDialog::Values{1, 1, 0};
    app.panel().Degit(12)->setValue(5);
    QTest::mouseDClick(app.panel().Degit(12), Qt::LeftButton, {}, QPoint(10, 10));
    // Stops the test here on a mismatch, since the next line indexes the first call.
    ASSERT_EQ(dialog.calls.size(), 1u);
    EXPECT_EQ(dialog.calls[0].owner, app.panel().Degit(12));
    EXPECT_FALSE(controlPanelEnabled);
    EXPECT_TRUE(app.controlPanel().isEnabled());
    // Zero now shows "0", one position left of the unlit last one.
    EXPECT_EQ(app.panel().Degit(1)->drawnText(), QStringLiteral("0 "));
    // The 5 moves one position left too: of positions 0 to 2 only the middle one is lit.
    const std::vector<int> lit = cell_pixels::litPerPosition(*app.panel().Degit(12));
    EXPECT_EQ(lit[0], 0);
    EXPECT_GT(lit[1], 0);
    EXPECT_EQ(lit[2], 0);
}

}  // namespace
