#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

#include "options/option_row.h"

// The settings file as text, one field a line in file order, each with its caption: the options
// of records 1 to 6 by the control names of the options dialog, then the control panel, the
// panel's position, the custom colour table in hex, the cell count and the format of each fare
// cell.
//
// The file has no header: what tells a settings file from any other file is that every field
// is there and holds a value the simulator takes (a check box 0 or 1, an option button -1 or 0,
// a list position its list has, a colour of 24 bits, the sliders and switches of the control
// panel within their ranges). A file that does not is refused at the first field that is cut
// short or holds such a value.
struct SettingsDump {
    // The fields up to the end, or up to the refused one (a value refused is its last line).
    QString text;
    // Why the file is refused: the first field the file cuts short or whose value the simulator
    // refuses.
    std::optional<QString> problem;
    // What a file the simulator writes never has, but a load passes over: a cell count other
    // than 23, bytes after the last field.
    QStringList warnings;
};

SettingsDump dumpSettings(QByteArrayView bytes);

// The caption of an option's control in the dialog, with the frame's where the control's own
// says too little ("ON1の画像 / 内蔵"); the blanks left for lists inside it shown as "…".
QString optionCaption(const OptionRow& row);
