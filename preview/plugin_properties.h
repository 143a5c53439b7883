#pragma once

#include <QStringList>

#include "reslib/velkp4res.h"

// The lines of the options dialog's property list List1 for what a plug-in reports: what it
// prints, and its barcode's numbering when it prints one.
QStringList pluginPropertyLines(const VelkP4Res::PluginInfo& info);
