#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

#include "options/fare_cells.h"
#include "options/option_table.h"
#include "panel/cell_format.h"
#include "reslib/velkp4res.h"
#include "settings/control_panel_record.h"
#include "settings/panel_position_record.h"

class ProcessInfo;

// The settings file keeps everything that survives a restart: every option, the control panel's
// state, both window positions, the colour picker's custom colours and the format of each fare
// cell. It is eleven items written one after another, little-endian, with no header and no
// padding; texts are code page 932 behind an unsigned 16-bit byte count. Nothing in the file
// says how long it is or which layout wrote it: it is read field by field as this layout.
//
//   1 to 6  FolderRecord, PanelRecord, DigitRecord, StopNameRecord, SoundRecord, PreviewRecord:
//           one field per option, placed by the option table's record and field
//   7       ControlPanelRecord
//   8       PanelPositionRecord
//   9       CustomColourTable, 68 bytes kept as they are
//   10      the number of cell records, written as 23; reading passes over it
//   11      CellFormatTable: 23 x (Shift, ZeroMode, FillZero)

// Records 1 to 6: the value of every option, by OptionId (numbers in `values`, paths and the
// fixed date in `texts`). Which record and field each one is, and its kind, is the option
// table's.
struct OptionRecords {
    std::array<std::int32_t, kOptionCount> values{};
    std::array<QString, kOptionCount> texts{};

    std::int32_t value(OptionId id) const { return values[id.index()]; }
    const QString& text(OptionId id) const { return texts[id.index()]; }
    bool operator==(const OptionRecords&) const = default;
};

using CellFormatRecord = CellFormat;

// The eleven items, as the transfer area between the file and the windows.
struct SettingsRecords {
    OptionRecords options;                                       // items 1 to 6
    ControlPanelRecord controlPanel;                             // item 7
    PanelPositionRecord panelPosition;                           // item 8
    VelkP4Res::CustomColourTable customColours{};                // item 9
    std::array<CellFormatRecord, kFareCellCount> cellFormats{};  // item 11, cells 1 to 23
    bool operator==(const SettingsRecords&) const = default;
};

// The file's length when every text is empty; each text adds its code page 932 bytes.
inline constexpr qsizetype kSettingsSizeWithoutTexts = 386;

// The longest file the fields can make: every one of its 17 texts 65,535 bytes long. Bytes
// after the last field are never read.
inline constexpr qsizetype kMaxSettingsFileBytes = kSettingsSizeWithoutTexts + 17 * 0xFFFF;

// The file's bytes for these records.
QByteArray encodeSettings(const SettingsRecords& records);

struct DecodedSettings {
    SettingsRecords records;
    // Bytes taken from the file: all of its fields up to the first one it cuts short.
    qsizetype bytesRead = 0;
    // Whether the file held every field; bytes after the last one are ignored.
    bool complete = false;
};

// Reads the file's fields over `current`: a file that ends early leaves the fields beyond its
// end as `current` has them, whole (a text cut short keeps its current text).
DecodedSettings decodeSettings(QByteArrayView bytes, SettingsRecords current);

// The settings file of the running executable, named after it without its extension, with the
// extension ".in4": in its folder when the user may write there ("/opt/bus/fareunit" keeps
// "/opt/bus/fareunit.in4"), as the device's program keeps it; otherwise, an installed program,
// in the user's settings folder ("/usr/bin/fareunit" keeps "~/.config/fareunit/fareunit.in4").
QString settingsFilePath(const ProcessInfo& process);

// The user's settings folder of the simulator: $XDG_CONFIG_HOME/fareunit, ~/.config/fareunit
// when the variable is not set.
QString userSettingsFolder();
