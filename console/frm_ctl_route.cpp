// The console's route work: loading a route, stepping along it, clearing and restoring the panel.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "console/console_input.h"
#include "console/entry_frame.h"
#include "console/frm_ctl.h"
#include "options/option_ids.h"
#include "options/options_store.h"
#include "panel/panel.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/waits.h"
#include "preview/preview_box.h"
#include "route/disp_data.h"

namespace {

constexpr int kLampTestMilliseconds = 3000;

// The digits selected in the lists, left to right; a list without a selection adds nothing, and
// lists not made yet have none.
template <std::size_t N>
QString joinedDigits(const std::array<QListWidget*, N>& lists) {
    QString text;
    for (QListWidget* list : lists)
        if (QListWidgetItem* item = list ? list->currentItem() : nullptr;
            item && item->isSelected())
            text += item->text();
    return text;
}

// The message of the failure, word for word, with what the user needs to act on it in its
// details.
void report(QWidget* owner, RouteError error, const QString& details = QString()) {
    messageBox(owner, routeErrorText(error), MsgButtons::Ok, MsgIcon::None, QString(), details);
}

}  // namespace

void frmCtl::LoadRoute(int entryMode) {
    const QString fareFolder = withFolderSeparator(options_.text(ids::Text2_0));
    const QString tapeFolder = withFolderSeparator(options_.text(ids::Text2_1));
    playSound(ids::txtSelectSound_0, SoundChannel::Keypad);

    if (entryMode == 1)
        session_.enter(Label2_[0]->text(), Label2_[2]->text());
    else
        session_.enter(joinedDigits(List2_), joinedDigits(List3_));

    // The announcements come first; whether they load does not matter to the route.
    const bool tapeLoaded = services_.tape.load(tapeFolder, session_.routeNumber());
    if (!tapeLoaded) {
        grpKv_Tape_->setEnabled(false);
    } else if (SpeechAvailable_) {
        grpKv_Tape_->setEnabled(true);
        for (QPushButton* b : {cmdTapeNext_, cmdTapeBack_, cmdTapeStop_, cmdTapeSet_})
            b->setEnabled(true);
    }

    if (RouteError e = session_.loadFile(fareFolder); e != RouteError::None)
        return report(this, e, routeErrorDetails(e, session_.lastLookup()));
    // The stops' names are printed into the glyph cache during the lamp test.
    QStringList names;
    const int stops = std::min<int>(route().position.StopCount, StopTable::kCapacity);
    for (int n = 1; n <= stops; ++n) names << route().table.record(n).StopName;
    panel_.prepareNames(names);

    // Route selection: "系統選別中" without the prefix, every cell lamp-tested for three seconds
    // while the panel paints but does not react.
    session_.beginSelection();
    waits().doEvents();
    waits().sleep(kLampTestMilliseconds);
    session_.endSelection(systemClock().now());
    for (QPushButton* b : Command2_) b->setEnabled(true);
    Check1_->setEnabled(true);
    refresh();
}

RouteSession::Console frmCtl::refreshInputs() const {
    return {Check2_->isChecked(), static_cast<std::int16_t>(Combo1_->currentIndex()),
            picSeirikenPrev_};
}

RouteError frmCtl::DispData(int n) { return session_.DispData(n, refreshInputs()); }

void frmCtl::refresh() {
    // A failed refresh (a late-night fare beyond 16 bits) keeps the cells written so far.
    if (RouteError e = session_.refresh(refreshInputs()); e != RouteError::None) report(this, e);
    emit refreshed();
}

void frmCtl::Command2_Click(int index) {
    if (!session_.step(index == 0 ? -1 : 1)) return;
    const StopRecord& stop = route().table.record(route().position.CurrentIndex + 1);
    if (const std::optional<PathId> sound = stepSoundControl(options_, stop))
        playSound(*sound, SoundChannel::Step, options_.selected(ids::Option6_0));
    refresh();
}

void frmCtl::setEntryControlsEnabled(bool enabled) {
    for (EntryFrame* f : Frame1_) f->setEnabled(enabled);
    for (QPushButton* b : Command2_) b->setEnabled(enabled);
    Frame6_->setEnabled(enabled);
}

void frmCtl::Check1_Click() {
    if (Check1_->isChecked()) {
        panel_.setChimei(QString());
        for (int i = 1; i <= kFareCellCount; ++i) panel_.resetCell(i, false);
        panel_.setClockRunning(false);
        setEntryControlsEnabled(false);
        grpKv_Tape_->setEnabled(false);
    } else {
        setEntryControlsEnabled(true);
        panel_.setClockRunning(true);
        grpKv_Tape_->setEnabled(SpeechAvailable_);
        refresh();
    }
}
