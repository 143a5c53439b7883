#pragma once

#include <QString>
#include <QStringList>

#include "settings/settings_file.h"

// The settings file of the bundled sample world, as a new user's first start wants it: both data
// folders at EXAMPLES/routes, the chime of EXAMPLES/sounds on every key and every step, the ticket
// preview on with EXAMPLES/plugins/full.4SP, the "次は" prefix in front of the stop name, the first
// face of each font list, the stop name scrolling at a readable pace, and the backlight's ON1 and
// ON2 showing the lit faces of EXAMPLES/pictures (OFF keeps the built-in one). The information
// digit and the step sound by data column are prepared for route 50 (data columns 31 and 30), but
// left off as a first start has them. Every other field is what a first start without a file uses.
SettingsRecords exampleSettings(const QString& examplesFolder);

// The folder and files of EXAMPLES that those settings name, as absolute paths: the data folder
// first, then the sounds, the plug-in and the pictures.
QStringList exampleFiles(const QString& examplesFolder);
