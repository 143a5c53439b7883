/*
 * Checks the 16-byte date record, built from a QDate and read back, and the calendar dialog opened
 * at a given date. The dialog is never shown: its widgets are looked up and clicked directly.
 */
#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>

#include "reslib/date_dialog.h"

using namespace VelkP4Res;

TEST(DateRecord, HoldsTheDateInTheSystemTimeLayout) {
    // 5 March 2008 was a Wednesday: day 3 of the week counted from Sunday.
    const DateRecord r = dateRecordFor(QDate(2008, 3, 5));
    // Little-endian 16-bit fields: 2008 is 07D8, so d8 07, then month 3, weekday 3, day 5; the
    // four time fields stay zero.
    EXPECT_EQ(dateRecordBytes(r), QByteArray::fromHex("d8070300030005000000000000000000"));
    EXPECT_EQ(dateRecordFor(QDate(2026, 3, 1)).dayOfWeek, 0);  // a Sunday
    // QDate numbers Sunday 7, which the record must turn into 0, while Saturday stays 6.
    EXPECT_EQ(dateRecordFor(QDate(2026, 2, 28)).dayOfWeek, 6);
    const DateRecord back = readDateRecord(dateRecordBytes(r));
    EXPECT_EQ(back.year, 2008);
    EXPECT_EQ(back.month, 3);
    EXPECT_EQ(back.day, 5);
}

TEST(DateDialog, OffersAJapaneseCalendarAtTheDate) {
    auto dialog = createDateDialog(nullptr, QDate(2008, 3, 5));
    auto* calendar = dialog->findChild<QCalendarWidget*>(QStringLiteral("calendar"));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2008, 3, 5));
    EXPECT_EQ(calendar->locale().language(), QLocale::Japanese);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}
