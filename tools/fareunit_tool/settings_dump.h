#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The settings file as text, one field a line in file order: the options of records 1 to 6 by
// the control names of the options dialog, then the control panel, the panel's position, the
// custom colour table in hex, the cell count and the format of each fare cell.
struct SettingsDump {
    QString text;
    // Set when the file ends before its last field: the text then stops at that field.
    std::optional<QString> problem;
};

SettingsDump dumpSettings(QByteArrayView bytes);
