/*
 * Lets the user pick a day in a modal calendar and returns it as a record of eight 16-bit numbers.
 * Call_dlg111() builds the dialog, runs it and converts the selected day. The record is built by
 * writing its fields as bytes and reading them back with readDateRecord(), so the field order must
 * agree among the three record functions.
 */
#include "reslib/date_dialog.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

#include "platform/le_codec.h"
#include "reslib/dialog_parts.h"

namespace VelkP4Res {

DateRecord dateRecordFor(QDate date) {
    // Qt counts Monday as 1 and Sunday as 7; the system time counts Sunday as 0.
    QByteArray bytes;
    LeWriter out(bytes);
    out.int16(static_cast<std::int16_t>(date.year()));
    out.int16(static_cast<std::int16_t>(date.month()));
    out.int16(static_cast<std::int16_t>(date.dayOfWeek() % 7));
    out.int16(static_cast<std::int16_t>(date.day()));
    // Hour, minute, second and milliseconds stay 0, since only a day is chosen.
    for (int i = 0; i < 4; ++i) out.int16(0);
    return readDateRecord(bytes);
}

QByteArray dateRecordBytes(const DateRecord& r) {
    QByteArray bytes;
    LeWriter out(bytes);
    for (std::int16_t v :
         {r.year, r.month, r.dayOfWeek, r.day, r.hour, r.minute, r.second, r.milliseconds})
        out.int16(v);
    return bytes;
}

DateRecord readDateRecord(QByteArrayView bytes) {
    LeReader in(bytes);
    DateRecord r;
    // A field the reader cannot supply becomes 0, so short input still gives a complete record.
    for (std::int16_t* field :
         {&r.year, &r.month, &r.dayOfWeek, &r.day, &r.hour, &r.minute, &r.second, &r.milliseconds})
        *field = in.int16().value_or(0);
    return r;
}

std::unique_ptr<QDialog> createDateDialog(QWidget* owner, QDate start) {
    auto dialog = std::make_unique<QDialog>(owner);
    dialog->setObjectName(QStringLiteral("dlg111"));
    dialog->setWindowTitle(QStringLiteral("日付の選択"));
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The layout and the calendar are children of the dialog and go with it when the returned
    // pointer is released.
    auto* layout = new QVBoxLayout(dialog.get());
    auto* calendar = new QCalendarWidget(dialog.get());
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(start);
    layout->addWidget(calendar);
    // A double-click on a day chooses it.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog.get(), &QDialog::accept);
    addOkCancelButtons(*dialog, *layout);
    return dialog;
}

std::int32_t Call_dlg111(QWidget* owner, DateRecord& date) {
    auto dialog = createDateDialog(owner, QDate::currentDate());
    // On cancel the caller's date keeps its value.
    if (dialog->exec() != QDialog::Accepted) return 0;
    // The calendar is found by the object name set in createDateDialog(); changing it in one place
    // only would make this lookup return null.
    date = dateRecordFor(
        dialog->findChild<QCalendarWidget*>(QStringLiteral("calendar"))->selectedDate());
    return 1;
}

}  // namespace VelkP4Res
