/*
 * Puts one stop record on the panel and, when a printer is given, on the ticket preview. DispData
 * checks the record number, then writes the fares, the information digits, the ticket and last the
 * stop name. The order matters, because a digit may go to a cell that already holds a fare and
 * must replace it. Trouble comes back as a RouteError that skips the later steps.
 */
#include "route/disp_data.h"
#include "options/option_ids.h"

#include <limits>

#include "options/fare_cells.h"
#include "options/options_store.h"
#include "panel/panel.h"
#include "platform/clock.h"
#include "platform/waits.h"
#include "route/ticket_printer.h"

namespace {

// The cell an information digit goes to: list index k of its Combo4 names cell k + 1, and no
// selection (-1) the hidden cell 0.
std::optional<int> targetCell(const OptionsStore& options, PositionId list) {
    const int cell = options.value(list) + 1;
    // Cell 0 is let through, so a digit with no cell chosen is still written, out of sight, and is
    // no error.
    if (cell < 0 || cell > kFareCellCount) return std::nullopt;
    return cell;
}

// Keeps the variant's type a 16-bit integer; a plain QVariant(v) would promote the value to int.
QVariant number(std::int16_t v) { return QVariant::fromValue<qint16>(v); }

RouteError writeFares(const StopRecord& stop, const RefreshInputs& in, Panel& panel) {
    // Cells before the starting section are not touched: with StartSection 3, cells 1 and 2 keep
    // what they showed.
    for (int i = in.route.StartSection; i <= kFareCellCount; ++i) {
        std::int16_t v = stop.Values(i);
        if (in.lateNight) {
            const std::optional<std::int16_t> doubled = lateNightFare(v);
            if (!doubled) return RouteError::FareOverflow;
            v = *doubled;
        }
        panel.setCellValue(i, number(v));
    }
    return RouteError::None;
}

// The information digits, each after the fares and after the ones before it, so later wins.
RouteError writeInformationDigits(int n, const StopRecord& stop, const RefreshInputs& in,
                                  Panel& panel) {
    const OptionsStore& o = in.options;
    struct Digit {
        CheckId check;
        PositionId cell;
    };
    // The row number picks the value in the switch below, so rows and cases must stay in the same
    // order.
    constexpr Digit digits[] = {{ids::Check3_0, ids::Combo4_0},
                                {ids::Check3_1, ids::Combo4_1},
                                {ids::Check3_2, ids::Combo4_2},
                                {ids::Check3_3, ids::Combo4_3}};
    for (int d = 0; d < 4; ++d) {
        // Skipped before the cell is looked up, so a list index out of range fails the refresh
        // only when its digit is switched on.
        if (!o.checked(digits[d].check)) continue;
        const std::optional<int> cell = targetCell(o, digits[d].cell);
        if (!cell) return RouteError::IndexOutOfRange;
        QVariant value;
        switch (d) {
            case 0:
                // With Check3(4) on, the stop number counts from 0: record 1 shows 0.
                value = number(static_cast<std::int16_t>(o.checked(ids::Check3_4) ? n - 1 : n));
                break;
            case 1:
                value = number(stop.TicketNumber);
                break;
            case 2:
                value = in.route.RouteText;
                break;
            default: {
                // Here no selection (-1) gives column 0 and is an error, unlike the target cell
                // above.
                const int column = o.value(ids::Combo4_4) + 1;
                if (column < 1 || column > StopRecord::kValueCount)
                    return RouteError::IndexOutOfRange;
                value = number(stop.Values(column));
            }
        }
        panel.setCellValue(*cell, value);
    }
    return RouteError::None;
}

void printTicket(int n, const StopRecord& stop, const RefreshInputs& in, TicketPrinter& ticket) {
    // Blanking keeps the ticket of an earlier stop from staying in view once the preview is
    // switched off.
    if (!in.options.checked(ids::chkUseSeiriPrev)) {
        ticket.blank();
        return;
    }
    // One clock reading serves both date and time, so the two cannot fall on different sides of
    // midnight.
    const QDateTime now = systemClock().now();
    ticket.print({in.options.text(ids::txtSeiriPlgDir), stop.StopName,
                  ticketDateText(in.options, in.routeSetDate, now), clockTimeText(now),
                  leadingNumber(in.route.RouteText), stop.TicketNumber,
                  static_cast<std::int16_t>(n), in.companyIndex});
}

}  // namespace

std::optional<std::int16_t> lateNightFare(std::int16_t fare) {
    if (fare == -1) return fare;
    // Doubled in int so the range can be tested: 16383 gives 32766 and passes, 16384 gives 32768
    // and is refused.
    const int doubled = 2 * static_cast<int>(fare);
    if (doubled < std::numeric_limits<std::int16_t>::min() ||
        doubled > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(doubled);
}

QString ticketDateText(const OptionsStore& options, const QString& routeSetDate,
                       const QDateTime& now) {
    if (options.selected(ids::Option4_0)) return clockDateText(now);
    if (options.selected(ids::Option4_1)) return routeSetDate;
    return options.text(ids::Label10);
}

QString routeSetDateText(const OptionsStore& options, const QDateTime& now) {
    // Both choices keep the clock's date here. They part in ticketDateText, where Option4(0) takes
    // the date anew and Option4(1) returns the kept one.
    if (options.selected(ids::Option4_0) || options.selected(ids::Option4_1))
        return clockDateText(now);
    return options.text(ids::Label10);
}

RouteError DispData(int n, const RefreshInputs& in, Panel& panel, TicketPrinter* ticket) {
    if (!StopTable::holdsRecord(n)) return RouteError::IndexOutOfRange;
    const StopRecord& stop = in.route.table.record(n);

    if (RouteError e = writeFares(stop, in, panel); e != RouteError::None) return e;
    if (RouteError e = writeInformationDigits(n, stop, in, panel); e != RouteError::None) return e;
    if (ticket) printTicket(n, stop, in, *ticket);
    // Waiting events run before the name is written, so other handlers may run in the middle of a
    // refresh.
    waits().doEvents();

    const auto prefixMode = static_cast<std::int16_t>(in.options.value(ids::Combo6));
    if (n == 1) {
        // The first stop of the data is never announced with "次は".
        panel.setTsugiwaMode(0);
        panel.setChimei(stop.StopName);
        // Mode 0 holds only while this name is set; the chosen mode is back before the function
        // returns.
        panel.setTsugiwaMode(prefixMode);
    } else {
        panel.setTsugiwaMode(prefixMode);
        panel.setChimei(stop.StopName);
    }
    return RouteError::None;
}
