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

// The plug-in's information record; false when the path is empty or the file is not a usable
// plug-in.
bool readPluginInfo(const QString& path, VelkP4Res::PluginInfo& info);
// The options dialog's part of a loaded plug-in: its notes into the notes box, its properties
// into the list.
void showPluginOnPage(const QString& path, const VelkP4Res::PluginInfo& info, QListWidget& List1,
                      QPlainTextEdit& txtPlginComment);
// The console's part: the ticket size into its preview box, the company names appended to its
// company list.
void showPluginOnConsole(const QString& path, const VelkP4Res::PluginInfo& info,
                         PreviewConsole& console);

// Loads the plug-in of the path: its notes into the notes box, its properties into the list, its
// ticket size into the console's preview box, and its company names appended to the console's
// company list. 2 when loaded; 0 when the path is empty or the file is not a usable plug-in, and
// then nothing changes.
std::int32_t SetPlgin(const QString& path, QListWidget& List1, QPlainTextEdit& txtPlginComment,
                      PreviewConsole* console);
