/*
 * Reads a plug-in through the resource library and replaces the held path, record and company
 * names only once the library accepts the file, then announces it with changed(). A user's choice
 * takes the same path after companiesCleared().
 */
#include "preview/loaded_plugin.h"

#include <QComboBox>

#include "reslib/resource_library.h"

namespace {

// The library hands a plug-in's company names only into a list: one that is never shown takes
// them.
QStringList companyNames(const QString& path) {
    QComboBox list;
    resourceLibrary().Velk4_SetCorpAddList(path, &list);
    QStringList names;
    for (int i = 0; i < list.count(); ++i) names << list.itemText(i);
    return names;
}

}  // namespace

bool LoadedPlugin::load(const QString& path) {
    VelkP4Res::PluginInfo info{};
    if (path.isEmpty() || resourceLibrary().Velk4_GetPlgInfo(path, info) == 0) return false;
    loaded_ = true;
    path_ = path;
    info_ = info;
    // Without the company switch the list becomes empty, so the names of the plug-in before do not
    // linger.
    companies_ =
        info[VelkP4Res::PluginField::CompanySwitch] >= 1 ? companyNames(path) : QStringList();
    emit changed();
    return true;
}

bool LoadedPlugin::choose(const QString& path) {
    emit companiesCleared();
    return load(path);
}

QSize LoadedPlugin::ticketSize() const {
    return QSize(info_[VelkP4Res::PluginField::TicketWidth],
                 info_[VelkP4Res::PluginField::TicketHeight]);
}
