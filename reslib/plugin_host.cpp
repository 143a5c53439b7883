// The ticket plug-in host: every call reads the plug-in file again from its path, as the system
// keeps no handle to a plug-in. A plug-in is data only; nothing in it is ever run.

#include <QComboBox>
#include <QPainter>
#include <QPlainTextEdit>

#include "platform/cp932.h"
#include "platform/regular_file.h"
#include "reslib/ticket_drawing.h"
#include "reslib/ticket_plugin.h"
#include "reslib/velkp4res.h"

namespace VelkP4Res {

namespace {

std::optional<TicketPlugin> readPlugin(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    // A pipe or a device at the path is never waited for, and a file too large never read.
    const RegularFileRead file = readRegularFile(path, kMaxPluginFileBytes);
    if (file.open != FileOpen::Opened || file.tooLarge || file.failed) return std::nullopt;
    return parseTicketPlugin(file.bytes);
}

}  // namespace

std::int32_t Velk4_GetPlgInfo(const QString& pluginPath, PluginInfo& info) {
    const std::optional<TicketPlugin> plugin = readPlugin(pluginPath);
    if (!plugin) return 0;
    info = pluginInfo(*plugin);
    return 1;
}

std::int32_t Velk4_SetPlgComment(const QString& pluginPath, QPlainTextEdit* notes) {
    const std::optional<TicketPlugin> plugin = readPlugin(pluginPath);
    if (!plugin || !notes) return 0;
    notes->setPlainText(plugin->notes);
    return 1;
}

std::int32_t Velk4_SetCorpAddList(const QString& pluginPath, QComboBox* list) {
    const std::optional<TicketPlugin> plugin = readPlugin(pluginPath);
    if (!plugin || !list) return 0;
    // Appending chooses nothing: a list without a choice stays without one (-1 on the ticket)
    // until the driver picks a company.
    const int chosen = list->currentIndex();
    list->addItems(plugin->companies);
    list->setCurrentIndex(chosen);
    return 1;
}

std::int32_t Velk4_DrawSeiriken(const QString& pluginPath, QPainter* dc, const QByteArray& stopName,
                                const QByteArray& dateText, const QByteArray& timeText,
                                std::int32_t routeNumber, std::int16_t ticketNumber,
                                std::int16_t stopIndex, std::int16_t companyIndex) {
    const std::optional<TicketPlugin> plugin = readPlugin(pluginPath);
    if (!plugin || !dc) return 0;
    drawTicket(*dc, *plugin,
               {cp932::decode(stopName), cp932::decode(dateText), cp932::decode(timeText),
                routeNumber, ticketNumber, stopIndex, companyIndex});
    return 1;
}

}  // namespace VelkP4Res
