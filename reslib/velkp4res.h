#pragma once

// The resource library VelkP4Res of the fare unit: its dialogs, pickers, the name of the running
// system, the byte-wise text functions and the ticket plug-in host. Texts cross as code page 932
// bytes, but paths cross as QString, whole: a file's name may hold any character its system
// allows, and only the settings file decides which of them it can keep. Window and drawing
// handles are Qt objects; numbers are 32-bit unless marked 16-bit.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstdint>

class QComboBox;
class QOperatingSystemVersion;
class QPainter;
class QPlainTextEdit;
class QWidget;

#if defined(VELKP4RES_BUILD)
#define VELKP4RES_API Q_DECL_EXPORT
#else
#define VELKP4RES_API Q_DECL_IMPORT
#endif

namespace VelkP4Res {

// The places of the fourteen numbers a usable plug-in describes itself with, in the order the
// record holds them: PluginInfo[PluginField::TicketWidth].
namespace PluginField {
enum : std::size_t {
    FormatVersion,  // the plug-in file's format version
    TicketWidth,    // the ticket's size in pixels
    TicketHeight,
    PrintsDate,  // 1 when it prints that, else 0
    PrintsTime,
    PrintsRoute,
    PrintsStopName,
    PrintsBarcode,
    BarcodeCount,  // the barcodes' count and numbering, 0 without barcodes
    MaxRoute,
    BarcodeScheme,  // 1 one running number, 2 route number and direction flag
    StopRangeFirst,
    StopRangeLast,
    CompanySwitch,  // 1 when it carries company names to choose from, else 0
    Count
};
}  // namespace PluginField

// The fourteen signed 32-bit integers that a usable plug-in describes itself with.
using PluginInfo = std::array<std::int32_t, PluginField::Count>;

// The date record of the date picker: the layout of a system time, eight 16-bit integers.
struct DateRecord {
    std::int16_t year = 0, month = 0, dayOfWeek = 0, day = 0;
    std::int16_t hour = 0, minute = 0, second = 0, milliseconds = 0;
};

// The colour picker's memory of 16 custom colours (0x00BBGGRR, little-endian) and 4 spare bytes.
using CustomColourTable = std::array<std::uint8_t, 68>;

// Modal digit settings dialog; returns 1 when confirmed, with the three values chosen.
VELKP4RES_API std::int32_t Call_dlg100(QWidget* owner, std::int16_t digitCount,
                                       std::int16_t& zeroMode, std::int16_t& shift,
                                       std::int16_t& fillZero);
// Modal box showing the text.
VELKP4RES_API std::int32_t Call_dlg110(QWidget* owner, std::int32_t kind, const QByteArray& text);
// Modal date picker; non-zero when a date was chosen and the record filled.
VELKP4RES_API std::int32_t Call_dlg111(QWidget* owner, DateRecord& date);
// Open-file dialog; the chosen path, or "" when cancelled. The filter is label and pattern pairs,
// each ended by a NUL, the list ended by one more NUL.
VELKP4RES_API QString Velk3FileDlg(QWidget* owner, std::int32_t flags, const QByteArray& filter,
                                   const QString& initialName, const QByteArray& title);
// Folder picker; the chosen folder, or "" when cancelled.
VELKP4RES_API QString Velk3FolderDlg(QWidget* owner, const QByteArray& prompt);
// Colour dialog; non-zero when a colour was chosen, the colour then holds it.
VELKP4RES_API std::int32_t Velk3ChooseColor(QWidget* owner, std::int32_t& colour,
                                            CustomColourTable& customColours);
// Name of the running operating system.
VELKP4RES_API QByteArray GetOsInfo();
// The OS name GetOsInfo gives for a version: Windows 6.0 is "Windows Vista", exactly (callers test
// for that name); any other system is named as Qt names it.
VELKP4RES_API QString osName(const QOperatingSystemVersion& version, const QString& prettyName);
// Length of the text in bytes.
VELKP4RES_API std::int32_t LenB_ASCII(const QByteArray& text);
// Count bytes of the text from the 1-based byte position; clipped to the text.
VELKP4RES_API QByteArray MidB_ASCII(const QByteArray& text, std::int32_t start, std::int32_t count);
// Non-zero when the file is a usable ticket plug-in; the record is then filled.
VELKP4RES_API std::int32_t Velk4_GetPlgInfo(const QString& pluginPath, PluginInfo& info);
// Puts the plug-in's notes into the text box.
VELKP4RES_API std::int32_t Velk4_SetPlgComment(const QString& pluginPath, QPlainTextEdit* notes);
// Appends the plug-in's company names to the list.
VELKP4RES_API std::int32_t Velk4_SetCorpAddList(const QString& pluginPath, QComboBox* list);
// Draws the numbered ticket into the painter's device.
VELKP4RES_API std::int32_t Velk4_DrawSeiriken(const QString& pluginPath, QPainter* dc,
                                              const QByteArray& stopName,
                                              const QByteArray& dateText,
                                              const QByteArray& timeText, std::int32_t routeNumber,
                                              std::int16_t ticketNumber, std::int16_t stopIndex,
                                              std::int16_t companyIndex);

}  // namespace VelkP4Res
