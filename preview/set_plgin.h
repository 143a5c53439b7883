#pragma once

// Loading a ticket plug-in on the preview page of the options dialog.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "reslib/velkp4res.h"

class PreviewConsole;
class QListWidget;
class QPlainTextEdit;

// The lines of the property list List1 for what a plug-in reports: what it prints, and its
// barcode's numbering when it prints one.
QStringList pluginPropertyLines(const VelkP4Res::PluginInfo& info);

// Loads the plug-in of the path: its notes into the notes box, its properties into the list, its
// ticket size into the console's preview box, and its company names appended to the console's
// company list. 2 when loaded; 0 when the path is empty or the file is not a usable plug-in, and
// then nothing changes.
std::int32_t SetPlgin(const QString& path, QListWidget& List1, QPlainTextEdit& txtPlginComment,
                      PreviewConsole* console);
