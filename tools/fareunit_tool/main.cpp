// fareunit-tool: makes and inspects the simulator's data files from the command line. Every
// command is a ToolCommand of its family's file; `fareunit-tool --help` lists them and
// `fareunit-tool COMMAND --help` explains one.

#include <QCoreApplication>

#include "tools/fareunit_tool/tool_commands.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fareunit-tool"));
    std::vector<ToolCommand> commands;
    for (auto family : {routeCommands, fromGtfsCommands, gtfsCommands, tapeCommands,
                        settingsCommands, pictureCommands, remoteCommands})
        for (ToolCommand& c : family()) commands.push_back(std::move(c));
    return runTool(QCoreApplication::arguments(), commands);
}
