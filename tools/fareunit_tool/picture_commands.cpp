// render, route sheet and record: handed over to fareunit-picture beside the tool, which draws
// the panel with the simulator's own windows (offscreen); the tool itself stays on Qt Core.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "tools/fareunit_tool/picture_command_specs.h"
#include "tools/fareunit_tool/tool_commands.h"

namespace {

// Runs fareunit-picture with the tool's own arguments; its output, its messages and its
// standard input are the tool's, and its exit status is returned.
int handOver(const Invocation& call) {
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kPictureProgram));
    if (!QFileInfo(program).isExecutable()) {
        call.io.error({}, QStringLiteral("描画するプログラム %1 が見つかりません（%2）。"
                                         "fareunit-tool と同じフォルダーに入れてください。")
                              .arg(QString::fromLatin1(kPictureProgram), program));
        return kUsage;
    }
    QProcess picture;
    picture.setProcessChannelMode(QProcess::ForwardedChannels);
    picture.setInputChannelMode(QProcess::ForwardedInputChannel);
    picture.start(program, QCoreApplication::arguments().mid(1));
    if (!picture.waitForStarted(-1)) {
        call.io.error({}, QStringLiteral("%1 を起動できません。").arg(program));
        return kUsage;
    }
    picture.waitForFinished(-1);
    if (picture.exitStatus() != QProcess::NormalExit) {
        call.io.error({}, QStringLiteral("%1 が異常終了しました。").arg(program));
        return kUsage;
    }
    return picture.exitCode();
}

}  // namespace

std::vector<ToolCommand> pictureCommands() {
    std::vector<ToolCommand> commands = pictureCommandSpecs();
    for (ToolCommand& c : commands) c.run = handOver;
    return commands;
}
