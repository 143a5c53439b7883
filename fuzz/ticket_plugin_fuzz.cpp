// Feeds arbitrary bytes to the ticket plug-in reader. Whatever the bytes, a plug-in it accepts has
// every value inside its bounds, and drawing it stays on its ticket.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "reslib/barcode.h"
#include "reslib/ticket_drawing.h"
#include "reslib/ticket_plugin.h"

using namespace VelkP4Res;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<TicketPlugin> plugin = parseTicketPlugin(bytes);
    if (!plugin) return 0;
    const PluginInfo info = pluginInfo(*plugin);
    if (info[1] < 1 || info[1] > kMaxTicketWidth || info[2] < 1 || info[2] > kMaxTicketHeight)
        std::abort();
    if (info[7] != (plugin->barcodes.empty() ? 0 : 1) || info[8] > 4) std::abort();
    if (!plugin->barcodes.empty()) {
        if (plugin->stopFirst > plugin->stopLast) std::abort();
        // The highest numbers still give digits, and one past the range none.
        const std::optional<QString> digits =
            barcodeDigits(*plugin, plugin->maxRoute, plugin->stopLast);
        if (!digits || barcodeDigits(*plugin, plugin->maxRoute + 1, plugin->stopLast)) std::abort();
        for (const TicketBarcode& b : plugin->barcodes)
            for (int w : barcodeElements(b.symbology, *digits, b.narrow, b.wide))
                if (w != b.narrow && w != b.wide) std::abort();
    }
    // Drawing needs fonts, hence an application; a painter on an image needs no display.
    static int argc = 1;
    static char name[] = "ticket_plugin_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    QImage image(plugin->size, QImage::Format_RGB32);
    QPainter painter(&image);
    drawTicket(painter, *plugin,
               {QStringLiteral("市役所前"), QStringLiteral("03-05-2026"),
                QStringLiteral("21:04:09"), 12, 3, 4, 0});
    return 0;
}
