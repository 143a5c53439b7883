// The console's route work: loading a route, stepping along it, clearing and restoring the panel.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "controls/kv_degit.h"
#include "options/options_store.h"
#include "panel/panel_window.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/waits.h"
#include "route/console_input.h"
#include "route/disp_data.h"
#include "route/entry_frame.h"
#include "route/frm_ctl.h"
#include "route/panel_writer.h"
#include "route/preview_box.h"
#include "route/route_file.h"

namespace {

constexpr int kLampTestMilliseconds = 3000;

// The digits selected in the lists, left to right; a list without a selection adds nothing.
template <std::size_t N>
QString joinedDigits(const std::array<QListWidget*, N>& lists) {
    // A list can keep a current item that is not selected, so both are tested. Selections of 0,
    // none and 7 give "07", which startSectionFrom reads as 7.
    QString text;
    for (QListWidget* list : lists)
        if (QListWidgetItem* item = list->currentItem(); item && item->isSelected())
            text += item->text();
    return text;
}

// Returns nothing, so the void load can show the message and leave in one return statement.
void report(QWidget* owner, RouteError error) { messageBox(owner, routeErrorText(error)); }

}  // namespace

void frmCtl::LoadRoute(int entryMode) {
    // An empty setting stays empty, so the file name is then looked up from the working directory.
    const QString fareFolder = withFolderSeparator(options_.text(opt("Text2(0)")));
    const QString tapeFolder = withFolderSeparator(options_.text(opt("Text2(1)")));
    playSound(opt("txtSelectSound(0)"), QStringLiteral("S1"));

    QString sectionText;
    if (entryMode == 1) {
        route_.RouteText = Label2_[0]->text();
        sectionText = Label2_[2]->text();
    } else {
        route_.RouteText = joinedDigits(List2_);
        sectionText = joinedDigits(List3_);
    }
    // Nothing selected or 0 becomes section 1, and anything above 300 becomes 300, so the checks
    // below see a value from 1 to 300.
    route_.StartSection = startSectionFrom(sectionText);
    // Only the file name loses leading zeros: "00012" opens 12.hy3 while RouteText keeps the
    // zeros.
    const QString routeNumber = routeFileNumber(route_.RouteText);

    // The announcements come first; whether they load does not matter to the route.
    const bool tapeLoaded = services.loadTape && services.loadTape(tapeFolder, routeNumber);
    if (!tapeLoaded) {
        grpKv_Tape->setEnabled(false);
    } else if (SpeechAvailable) {
        grpKv_Tape->setEnabled(true);
        for (QPushButton* b : {cmdTapeNext, cmdTapeBack, cmdTapeStop, cmdTapeSet})
            b->setEnabled(true);
    }

    const RouteFileBytes file =
        readRouteFileBytes(fareFolder + routeNumber + QStringLiteral(".hy3"));
    if (file.error != RouteError::None) return report(this, file.error);
    const RouteFileContents contents = readRouteFile(file.bytes);
    // A file of one byte ends here, too short for a count. An empty file does not: it reads as
    // count 0 and is refused as NoStops.
    if (!contents.count) return report(this, contents.error);

    // The count is taken before it is checked; the table and the position change only once the
    // whole file has been read, so a refused file leaves the previous route as it was.
    route_.position.StopCount = *contents.count;
    const int n = *contents.count;
    if (n == 0) return report(this, RouteError::NoStops);
    // Other negative counts fall through to the section check, which refuses them: -5 gives -6,
    // below any section.
    if (n == INT16_MIN) return report(this, RouteError::CountOverflow);
    // With 10 stops the last section accepted is 9, since 10 would compare 9 < 10.
    if (n - 1 < route_.StartSection) return report(this, RouteError::SectionTooLarge);
    // Must stay ahead of the copy loop: on an error the records are empty, though the count may
    // still say 10.
    if (contents.error != RouteError::None) return report(this, contents.error);

    // CurrentIndex counts from 0 and records from 1, so section 3 gives index 2 and the refresh
    // shows record 3.
    route_.position.CurrentIndex = static_cast<std::int16_t>(route_.StartSection - 1);
    route_.table.ClearStopTable();
    route_.heldCount = 0;
    for (int k = 1; k <= n; ++k) {
        if (RouteError e =
                route_.table.storeRecord(k, contents.records[static_cast<std::size_t>(k - 1)]);
            e != RouteError::None)
            return report(this, e);
        // Raised only after a record is stored, so dataStepTarget, which is bounded by it, cannot
        // step onto a record that is not held.
        route_.heldCount = k;
    }

    // Route selection: "系統選別中" without the prefix, every cell lamp-tested for three seconds.
    SavedTsugiwaMode = writer_->tsugiwaMode();
    writer_->setTsugiwaMode(0);
    writer_->setChimei(QStringLiteral("系統選別中"));
    writer_->setTsugiwaMode(SavedTsugiwaMode);
    for (int i = 1; i <= kFareCellCount; ++i) writer_->resetCell(i, true);
    // Qt paints from the event loop, so events run here to let the lit cells appear before the
    // sleep blocks it.
    waits().doEvents();
    waits().sleep(kLampTestMilliseconds);
    // The refresh writes fares from the starting section on, so cells below it keep this 0.
    for (int i = 1; i <= kFareCellCount; ++i)
        writer_->setCellValue(i, QVariant::fromValue<qint16>(0));
    for (QPushButton* b : Command2_) b->setEnabled(true);
    Check1->setEnabled(true);

    // Set before the refresh, which hands the date on to the ticket drawing.
    RouteSetDate = routeSetDateText(options_, systemClock().now());
    writer_->setTsugiwaMode(SavedTsugiwaMode);
    refresh();
}

// Takes a record number counted from 1 and gathers the console's present settings for the free
// function. The leading :: is needed, as the plain name would find this method again.
RouteError frmCtl::DispData(int n) {
    const RefreshInputs in{route_, RouteSetDate, options_, Check2->isChecked(),
                           static_cast<std::int16_t>(Combo1->currentIndex())};
    return ::DispData(n, in, *writer_, picSeirikenPrev);
}

void frmCtl::refresh() {
    // A failed refresh (a late-night fare beyond 16 bits) keeps the cells written so far.
    if (RouteError e = DispData(route_.position.CurrentIndex + 1); e != RouteError::None)
        report(this, e);
}

void frmCtl::Command2_Click(int index) {
    // Button 0 steps back, any other forward. At index 5 of 6 stops a forward step gives -1 and
    // nothing changes.
    const int target = dataStepTarget(route_, index == 0 ? -1 : 1);
    if (target < 0) return;
    route_.position.CurrentIndex = static_cast<std::int16_t>(target);
    if (const std::optional<OptionId> sound =
            stepSoundControl(options_, route_.table.record(target + 1)))
        playSound(*sound, QStringLiteral("S2"), options_.selected(opt("Option6(0)")));
    refresh();
}

void frmCtl::setEntryControlsEnabled(bool enabled) {
    for (EntryFrame* f : Frame1_) f->setEnabled(enabled);
    for (QPushButton* b : Command2_) b->setEnabled(enabled);
    Frame6->setEnabled(enabled);
}

// Clearing leaves route_ untouched, so unchecking can put the same stop back through refresh
// without loading the file again.
void frmCtl::Check1_Click() {
    if (Check1->isChecked()) {
        writer_->setChimei(QString());
        for (int i = 1; i <= kFareCellCount; ++i) writer_->resetCell(i, false);
        panel_.Timer1()->stop();
        for (int i = 0; i < 2; ++i) panel_.TimeDegit(i)->setValue(QString());
        setEntryControlsEnabled(false);
        grpKv_Tape->setEnabled(false);
    } else {
        setEntryControlsEnabled(true);
        // isVisibleTo ignores whether the panel window itself is shown; the timer restarts only if
        // the time cell was not hidden on its own.
        if (panel_.TimeDegit(0)->isVisibleTo(panel_.window())) panel_.Timer1()->start();
        grpKv_Tape->setEnabled(SpeechAvailable);
        refresh();
    }
}
