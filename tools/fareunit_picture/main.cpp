// fareunit-picture: the drawing side of fareunit-tool's render, route sheet and record. It runs
// the simulator's own windows offscreen (no display is needed) and takes the same command line
// as the tool, which hands these commands over to it.

#include <QApplication>
#include <cstdio>

#include "tools/fareunit_picture/picture_commands.h"
#include "tools/fareunit_tool/picture_command_specs.h"

namespace {

// Qt's own notes about the offscreen platform (no window masks, no raise) say nothing to the
// user of a command; only a fatal message is shown.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) std::fprintf(stderr, "fareunit-tool: %s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietQtMessages);
    // Always offscreen: the pictures must not depend on a display, nor show a window on one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fareunit-tool"));
    std::vector<ToolCommand> commands = pictureCommandSpecs();
    for (ToolCommand& c : commands) {
        if (c.words == QStringLiteral("render")) c.run = renderPanel;
        if (c.words == QStringLiteral("route sheet")) c.run = drawRouteSheet;
        if (c.words == QStringLiteral("record")) c.run = recordTrip;
    }
    return runTool(QApplication::arguments(), commands);
}
