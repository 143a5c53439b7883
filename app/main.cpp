#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/fareunit_app.h"
#include "app/simulator_bus.h"
#include "platform/display_check.h"
#include "platform/process_info.h"
#include "settings/settings_file.h"

namespace {

// On Linux the simulator needs a graphical session; without one Qt would abort with a long
// report. A platform chosen on purpose (offscreen, a virtual screen) is left to Qt.
bool displayMissing() {
#if defined(Q_OS_LINUX)
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    return unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const QString settingsPath = settingsFilePath(processInfo());
    if (const auto answer = answerCommandLine(argc, argv, settingsPath)) {
        std::fputs(answer->output.toUtf8().constData(), stdout);
        return answer->status;
    }
    if (displayMissing()) {
        std::fputs(
            "fareunit: "
            "画面がありません。デスクトップのセッションで起動するか、仮想画面の中で起動して"
            "ください (例: xvfb-run -a make run)。\n",
            stderr);
        return 1;
    }
    if (!x11DisplayAnswers()) {
        std::fprintf(stderr,
                     "fareunit: 画面 %s に接続できません。X サーバーが動いているか、DISPLAY が"
                     "正しいかを確かめてください。\n",
                     std::getenv("DISPLAY"));
        return 1;
    }
#if defined(Q_OS_LINUX)
    // Qt's X11 windows hand their pixels over in shared memory, and then wait for the X server
    // (a round trip) before painting again over pixels it may still be reading. Sent with the
    // request instead, the two small windows show no later and hold no more memory (the backing
    // stores move from shared into private memory of the same size), and a window that paints
    // every frame through its backing store (the scrolling name where no window pixmap can be
    // made) waits for no round trip a frame. A value the user set is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
#endif
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installJapaneseTranslation(application);
    // One simulator per settings file, so that two never write over each other's settings: a
    // second start brings the first one's windows to the front instead.
    SimulatorBus bus(settingsPath);
    switch (bus.claim()) {
        case SimulatorBus::Claim::Raised:
            return 0;
        case SimulatorBus::Claim::NoAnswer:
            reportNotAnswering(settingsPath);
            return 1;
        case SimulatorBus::Claim::First:
        case SimulatorBus::Claim::NoBus:
            break;
    }
    FareUnitApp fareUnit;
    fareUnit.start();
    // The remote: the console on the session bus, for scripts and fareunit-tool.
    bus.serve(fareUnit);
    return QApplication::exec();
}
