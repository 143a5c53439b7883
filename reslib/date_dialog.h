#pragma once

// The date picker of Call_dlg111 and the record it fills.

#include <QByteArray>
#include <QDate>
#include <QDialog>
#include <memory>

#include "reslib/velkp4res.h"

class QCalendarWidget;

namespace VelkP4Res {

// The record of a date at midnight, its day of the week counted from Sunday as 0.
DateRecord dateRecordFor(QDate date);
// The record's 16 bytes: eight 16-bit little-endian fields in the order of a system time.
QByteArray dateRecordBytes(const DateRecord& record);
DateRecord readDateRecord(QByteArrayView bytes);

// The date picker, built but not shown: a Japanese calendar starting at the date, with "OK" and
// "キャンセル". Its calendar is the child named "calendar".
std::unique_ptr<QDialog> createDateDialog(QWidget* owner, QDate start);

}  // namespace VelkP4Res
