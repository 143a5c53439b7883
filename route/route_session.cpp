#include "route/route_session.h"

#include "panel/panel.h"
#include "route/disp_data.h"

RouteSession::RouteSession(const OptionsStore& options, Panel& panel)
    : options_(options), panel_(panel) {}

RouteLookup RouteSession::lastLookup() const { return {lookedIn_, lookedFor_, lookedCount_}; }

void RouteSession::enter(const QString& routeText, const QString& sectionText) {
    enteredRoute_ = routeText;
    enteredSection_ = startSectionFrom(sectionText);
}

QString RouteSession::routeNumber() const { return routeFileNumber(enteredRoute_); }

RouteError RouteSession::loadFile(const QString& fareFolder) {
    lookedIn_ = fareFolder;
    lookedFor_ = fareFolder + routeNumber() + QStringLiteral(".hy3");
    lookedCount_ = 0;
    const RouteFileBytes file = readRouteFileBytes(lookedFor_);
    if (file.error != RouteError::None) return file.error;
    return load(readRouteFile(file.bytes));
}

RouteError RouteSession::load(const RouteFileContents& contents) {
    if (!contents.count) return contents.error;
    lookedCount_ = *contents.count;  // said in a refusal's details, whatever becomes of the file
    // Nothing of the route changes until the whole file has been read and checked, so a refused
    // file leaves the route number, the section, the count and the table of the route shown: the
    // refresh writes the fares from the section on, and a section or a count of another file
    // would leave cells of the stop before beside the names of the next.
    const int n = *contents.count;
    if (n == 0) return RouteError::NoStops;
    if (n == INT16_MIN) return RouteError::CountOverflow;
    if (n - 1 < enteredSection_) return RouteError::SectionTooLarge;
    if (contents.error != RouteError::None) return contents.error;

    route_.RouteText = enteredRoute_;
    route_.StartSection = enteredSection_;
    route_.position.StopCount = *contents.count;
    route_.position.CurrentIndex = static_cast<std::int16_t>(enteredSection_ - 1);
    route_.table.ClearStopTable();
    route_.heldCount = 0;
    for (int k = 1; k <= n; ++k) {
        if (RouteError e =
                route_.table.storeRecord(k, contents.records[static_cast<std::size_t>(k - 1)]);
            e != RouteError::None)
            return e;
        route_.heldCount = k;
    }
    return RouteError::None;
}

void RouteSession::beginSelection() {
    savedTsugiwaMode_ = panel_.tsugiwaMode();
    panel_.setTsugiwaMode(0);
    panel_.setChimei(QStringLiteral("系統選別中"));
    panel_.setTsugiwaMode(savedTsugiwaMode_);
    for (int i = 1; i <= kFareCellCount; ++i) panel_.resetCell(i, true);
}

void RouteSession::endSelection(const QDateTime& now) {
    for (int i = 1; i <= kFareCellCount; ++i)
        panel_.setCellValue(i, QVariant::fromValue<qint16>(0));
    routeSetDate_ = routeSetDateText(options_, now);
    panel_.setTsugiwaMode(savedTsugiwaMode_);
}

bool RouteSession::step(int direction) {
    const int target = dataStepTarget(route_, direction);
    if (target < 0) return false;
    route_.position.CurrentIndex = static_cast<std::int16_t>(target);
    return true;
}

RouteError RouteSession::DispData(int n, const Console& console) {
    const RefreshInputs in{route_, routeSetDate_, options_, console.lateNight,
                           console.companyIndex};
    return ::DispData(n, in, panel_, console.ticket);
}
