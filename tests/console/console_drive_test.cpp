// fareunit-tool remote and drive, run as a user runs them, against the console served on a
// private session bus: the sample route 12 played to its terminus by its announcement tape, a
// route without one by data steps, and what the tool says when something is wrong.

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "console/console_remote.h"
#include "console/remote_names.h"
#include "console/unit_services.h"
#include "options/option_ids.h"
#include "reslib/resource_library.h"
#include "sound/mdl_kv_tape.h"
#include "sound/speech.h"
#include "tests/console/console_fixture.h"
#include "tests/sound/tape_doubles.h"
#include "tests/support/private_bus.h"

namespace {

// A voice that speaks each text for a little while, and notes a text begun while another was
// still being spoken.
class TimedSpeechEngine : public SpeechEngine {
public:
    struct Log {
        QStringList spoken;
        int cut = 0;
    };
    explicit TimedSpeechEngine(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void speak(const QString& text) override {
        log_->spoken << text;
        speaking_ = true;
        clock_.start();
    }
    void stop() override {
        if (status() == kSpeaking) ++log_->cut;
        speaking_ = false;
    }
    std::int32_t status() const override {
        return speaking_ && clock_.elapsed() < kSpeakMs ? kSpeaking : kSilent;
    }
    void adjust(QWidget*, const QString&) override {}

private:
    static constexpr int kSpeakMs = 40;
    std::shared_ptr<Log> log_;
    bool speaking_ = false;
    QElapsedTimer clock_;
};

// Answers the lamp test's wait at once, events running.
class QuickWaits : public Waits {
public:
    ScopedReplacement<WaitsSeam> installed_{this};
    void sleep(int) override { QEventLoop().processEvents(QEventLoop::AllEvents, 10); }
    void doEvents() override {}
};

struct ToolRun {
    int status = -1;
    QString out, err;
};

class ConsoleDrive : public ConsoleTest {
protected:
    ConsoleDrive() {
        options.setText(ids::Text2_1, folder.path());
        speechSupport.make = [this] { return std::make_unique<TimedSpeechEngine>(speech); };
        tape = std::make_unique<mdlKv_Tape>(tapeSounds, speechSupport);
        unitTape = std::make_unique<KvTapeServices>(*tape, options);
        announcements.handOn = unitTape.get();
        voice.handOn = unitTape.get();
        console.Load();
        server = bus.connect(QStringLiteral("server"));
        remote.publish(server);
        // Under the name of its settings file, as the simulator is.
        server.interface()->registerService(remote::serviceName(settingsFile()));
    }
    QString settingsFile() const { return folder.filePath(QStringLiteral("fareunit.in4")); }
    void copySample(const QString& name) {
        QFile::copy(QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/routes/") + name,
                    folder.filePath(name));
    }
    // Runs fareunit-tool on the test's bus, the console answering meanwhile.
    ToolRun tool(const QStringList& arguments, const QString& busAddress = {}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   busAddress.isEmpty() ? bus.address : busAddress);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(FAREUNIT_TOOL), arguments);
        EXPECT_TRUE(process.waitForStarted(5000));
        QElapsedTimer clock;
        clock.start();
        while (process.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
            QEventLoop().processEvents(QEventLoop::AllEvents, 10);
            process.waitForFinished(5);
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QuickWaits quick;
    std::shared_ptr<TimedSpeechEngine::Log> speech = std::make_shared<TimedSpeechEngine::Log>();
    CallbackSoundPlayer tapeSounds;
    FakeSpeechSupport speechSupport;
    std::unique_ptr<mdlKv_Tape> tape;
    std::unique_ptr<KvTapeServices> unitTape;
    PrivateBus bus;
    QDBusConnection server{QString()};
    ConsoleRemote remote{
        console,
        RemoteSources{options, backlight, announcements, voice,
                      [this](int i) { return panel.Degit(i)->drawnText(); }, settingsFile()}};
};

// The sample route 12 by its tape and a timetable ten seconds a stop, a hundred times faster:
// every announcement spoken to its end, the first before the first step and the last after the
// terminus, and the panel at the terminus with its fares.
TEST_F(ConsoleDrive, TheSampleRoute12GoesToItsTerminusByItsTape) {
    copySample(QStringLiteral("12.hy3"));
    copySample(QStringLiteral("12tp.csv"));
    QByteArray times = "index,stop_id,stop_name,arrival_time,departure_time\n";
    for (int i = 1; i <= 20; ++i) {
        const QByteArray at = QStringLiteral("24:%1:%2")
                                  .arg(i / 6, 2, 10, QChar(u'0'))
                                  .arg(i % 6 * 10, 2, 10, QChar(u'0'))
                                  .toUtf8();
        times +=
            QByteArray::number(i) + ",S" + QByteArray::number(i) + ",stop," + at + "," + at + "\n";
    }
    writeFile(QStringLiteral("12times.csv"), times);

    const ToolRun run = tool({QStringLiteral("drive"), QStringLiteral("12"),
                              QStringLiteral("--speed"), QStringLiteral("100")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"12times.csv の時刻で進めます。"_qs)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"放送テープの送りで進めます。"_qs));
    EXPECT_TRUE(run.out.contains(u"[1/20] 駅前\n[2/20] 市役所前\n"_qs)) << run.out.toStdString();
    EXPECT_TRUE(
        run.out.endsWith(u"[20/20] 車庫前（終点）\n終点 車庫前（終点） に着きました。\n"_qs));

    EXPECT_EQ(speech->spoken.size(), 21);
    EXPECT_EQ(speech->cut, 0);
    EXPECT_EQ(tape->TapePosition(), 21);
    EXPECT_EQ(console.route().position.CurrentIndex + 1, 20);
    EXPECT_EQ(shownName(), u"車庫前（終点）"_qs);
    // The terminus's fares from the sample's table: 710 down to 170 yen, the four cells after
    // them 0.
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(cell(i), i <= 19 ? 710 - 30 * (i - 1) : 0) << i;
}

// A route without an announcement file by data steps at --every, one line a stop.
TEST_F(ConsoleDrive, ARouteWithoutATapeGoesByDataSteps) {
    writeRoute(QStringLiteral("35"), sampleRoute(4));
    const ToolRun run =
        tool({QStringLiteral("drive"), QStringLiteral("35"), QStringLiteral("--every"),
              QStringLiteral("2"), QStringLiteral("--speed"), QStringLiteral("50")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              u"データ送りで進めます。\n[1/4] 停留所1\n[2/4] 停留所2\n[3/4] 停留所3\n"
              u"[4/4] 停留所4\n終点 停留所4 に着きました。\n"_qs);
    EXPECT_TRUE(speech->spoken.isEmpty());
    EXPECT_EQ(shownName(), u"停留所4"_qs);

    const ToolRun status = tool({QStringLiteral("remote"), QStringLiteral("status")});
    ASSERT_EQ(status.status, 0) << status.err.toStdString();
    EXPECT_TRUE(
        status.out.contains(u"\nStopIndex: 4\nStopCount: 4\nStopName: 停留所4\n"
                            u"Fares: 50 60 70 80 90 100"_qs))
        << status.out.toStdString();
}

TEST_F(ConsoleDrive, WhatIsWrongIsSaidWithItsExitStatus) {
    writeRoute(QStringLiteral("35"), sampleRoute(4));
    writeFile(QStringLiteral("35times.csv"),
              "index,stop_id,stop_name,arrival_time,departure_time\n1,a,A,07:00:00,07:00:00\n"
              "2,b,B,06:59:00,07:01:00\n3,c,C,07:02:00,07:02:00\n4,d,D,07:03:00,07:03:00\n");
    struct Case {
        QStringList arguments;
        int status;
        QString says;
    };
    const std::vector<Case> cases = {
        {{u"drive"_qs, u"35"_qs}, 1, u"35times.csv:3: 時刻 06:59:00 が前の停留所より前です。"_qs},
        {{u"drive"_qs, u"99"_qs}, 2, u"系統 99 を読めません"_qs},
        {{u"drive"_qs, u"3x"_qs}, 2, u"系統は 1 から 5 桁の数字で指定してください: 3x"_qs},
        {{u"drive"_qs, u"35"_qs, u"--speed"_qs, u"0"_qs}, 2, u"--speed は 0 より大きく"_qs},
        {{u"remote"_qs, u"step.fly"_qs}, 2, u"コマンド「step.fly」はありません。"_qs},
        {{u"remote"_qs, u"tape.next"_qs}, 1, u"「送り」(tape.next) は今は押せません"_qs},
        {{u"remote"_qs, u"load"_qs, u"35"_qs, u"1000"_qs}, 2, u"区間は 3 桁までの数字で"_qs},
        {{u"remote"_qs, u"--settings"_qs, u"/nowhere/fareunit.in4"_qs, u"status"_qs},
         2,
         u"/nowhere/fareunit.in4: この設定ファイルのシミュレーターは起動していません。"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ToolRun run = tool(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.startsWith(u"fareunit-tool: "_qs)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    }
    // The simulator found by its settings file; none running on a bus; no bus at all.
    EXPECT_EQ(tool({u"remote"_qs, u"--settings"_qs, folder.filePath(u"fareunit.in4"_qs),
                    u"backlight.on1"_qs})
                  .status,
              0);
    server.interface()->unregisterService(remote::serviceName(settingsFile()));
    const ToolRun none = tool({u"remote"_qs, u"status"_qs});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, u"fareunit-tool: シミュレーターが起動していません。\n"_qs);
    const ToolRun noBus = tool({u"remote"_qs, u"status"_qs}, u"unix:path=/nonexistent/bus"_qs);
    EXPECT_EQ(noBus.status, 2);
    EXPECT_TRUE(noBus.err.contains(u"セッションバスに接続できません。"_qs))
        << noBus.err.toStdString();
}

}  // namespace
