// Runs fareunit-tool as a user does and reads what it prints, its exit status and the files it
// writes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <utility>

#include "options/option_ids.h"
#include "platform/cp932.h"
#include "route/route_file.h"
#include "settings/settings_file.h"

namespace {

struct ToolRun {
    int status = -1;
    QByteArray out, err;
};

class FareunitTool : public ::testing::Test {
protected:
    ToolRun run(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(FAREUNIT_TOOL), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput(), p.readAllStandardError()};
    }
    QString put(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

StopRecord stop(const QString& name, std::int16_t ticket, std::int16_t fare) {
    StopRecord r;
    r.StopName = name;
    r.TicketNumber = ticket;
    r.values[0] = fare;
    return r;
}

TEST_F(FareunitTool, BuildWritesTheRouteFileAndDumpGivesTheCsvBack) {
    const QString csv =
        put(QStringLiteral("12.csv"),
            "停留所名,整理券番号\n駅前,1\n\"中央,通り\",2,170\n車庫前（終点）,0,200,170\n");
    const QString hy3 = dir.filePath(QStringLiteral("12.hy3"));
    const ToolRun build = run({"route", "build", csv, "-o", hy3});
    EXPECT_EQ(build.status, 0) << build.err.toStdString();
    EXPECT_TRUE(build.out.isEmpty());
    const std::vector<StopRecord> stops = {
        stop(QStringLiteral("駅前"), 1, 0), stop(QStringLiteral("中央,通り"), 2, 170), [] {
            StopRecord r = stop(QStringLiteral("車庫前（終点）"), 0, 200);
            r.values[1] = 170;
            return r;
        }()};
    EXPECT_EQ(bytesOf(hy3), encodeRouteFile(stops));

    const ToolRun dump = run({"route", "dump", hy3});
    EXPECT_EQ(dump.status, 0);
    const QString again = put(QStringLiteral("again.csv"), dump.out);
    const QString hy3b = dir.filePath(QStringLiteral("again.hy3"));
    EXPECT_EQ(run({"route", "build", again, "-o", hy3b}).status, 0);
    EXPECT_EQ(bytesOf(hy3b), bytesOf(hy3));
    EXPECT_TRUE(dump.out.contains("\n\"中央,通り\",2,170,0\n"));
}

TEST_F(FareunitTool, ARefusedCsvNamesFileLineAndFieldAndWritesNothing) {
    const QString csv = put(QStringLiteral("bad.csv"), "駅前,1\n市役所前,2,70000\n");
    const QString hy3 = dir.filePath(QStringLiteral("bad.hy3"));
    const ToolRun r = run({"route", "build", csv, "-o", hy3});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(
        QString::fromUtf8(r.err),
        QStringLiteral("fareunit-tool: ") + csv +
            QStringLiteral(": 2 行 3 列目: データ列1 70000 は16ビットの範囲（-32768〜32767）を"
                           "超えています。\n"));
    EXPECT_FALSE(QFile::exists(hy3));
}

TEST_F(FareunitTool, CheckListsTheProblemsAndItsStatusSaysWhetherTheFileLoads) {
    const QByteArray good = encodeRouteFile(
        std::vector{stop(QStringLiteral("駅前"), 1, 0), stop(QStringLiteral("終点"), 0, 170)});
    const ToolRun ok = run({"route", "check", put(QStringLiteral("ok.hy3"), good + "xy")});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(QString::fromUtf8(ok.out),
              QStringLiteral(
                  "警告: レコード 3（オフセット %1）: 2 件目のレコードの後に 2 バイトあります。"
                  "シミュレーターは読み飛ばします。\n"
                  "シミュレーターはこのファイルを読み込めます。\n")
                  .arg(good.size()));

    const ToolRun bad = run({"route", "check", put(QStringLiteral("bad.hy3"), good.first(400))});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.out.startsWith("エラー: レコード 2（オフセット 400）: データ列"));
    EXPECT_TRUE(bad.out.endsWith("シミュレーターはこのファイルを読み込めません。\n"));
}

TEST_F(FareunitTool, ExitStatusTellsAProblemInTheFileFromAWrongCommand) {
    const QString route = put(QStringLiteral("0.hy3"), QByteArray(2, '\0'));
    const QString settings = put(QStringLiteral("s.in4"), encodeSettings({}));
    const QString missing = dir.filePath(QStringLiteral("missing.hy3"));
    struct Case {
        QStringList args;
        int status;
    } cases[] = {
        {{"--help"}, 0},
        {{"settings", "dump", settings}, 0},
        {{"settings", "dump", route}, 1},
        {{"route", "dump", route}, 1},
        {{"route", "check", route}, 1},
        {{"route", "dump", missing}, 2},
        {{"route", "build", route}, 2},  // no -o
        {{"route", "dump", route, "-o", "x"}, 2},
        {{"route", "print", route}, 2},
        {{"route"}, 2},
        {{"--no-such-option"}, 2},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(u' ').toStdString();
        // Whatever goes wrong is said on stderr, but check lists its findings on stdout.
        const bool check = c.args.size() > 1 && c.args[1] == QStringLiteral("check");
        EXPECT_EQ(r.err.isEmpty(), c.status == 0 || check) << c.args.join(u' ').toStdString();
    }
}

// The conventions a script relies on: per-command help, the version, "-" for standard input
// and output, several files for check, and every wrong command line named in Japanese.
TEST_F(FareunitTool, TheCommandLineFollowsTheConventions) {
    const QString csv = put(QStringLiteral("12.csv"), "駅前,1\n終点,0,170\n");
    const QString good = dir.filePath(QStringLiteral("12.hy3"));
    ASSERT_EQ(run({"route", "build", csv, "-o", good}).status, 0);
    const QString bad = put(QStringLiteral("bad.hy3"), QByteArray(2, '\0'));
    struct Case {
        QStringList args;
        int status;
        const char* firstLine;  // of stdout when the status is 0, of stderr otherwise
    } cases[] = {
        {{"--version"}, 0, "fareunit-tool 4.0.0"},
        {{"--help"},
         0,
         "fareunit-tool: 運賃表示器シミュレーターのデータファイルを作り、確かめます。"},
        {{"route", "from-gtfs", "--help"},
         0,
         "使い方: fareunit-tool route from-gtfs FEED (--route ROUTE [--direction 0|1 | --trip "
         "TRIP_ID] [--number N] | --all [--first-number N]) [--tickets each|stages|MAP.csv] -o "
         "OUTDIR"},
        {{"route", "dump", "-h"},
         0,
         "使い方: fareunit-tool route dump N.hy3 [--excel] [--all-columns]"},
        {{"tape", "build", "--help"},
         0,
         "使い方: fareunit-tool tape build NN.csv -o NNtp.csv [--encoding CODE]"},
        {{"route", "build", csv, "--encoding", "latin1", "-o", "x"},
         2,
         "fareunit-tool: 文字コード「latin1」は読めません。utf-8、cp932（shift_jis）、auto の"
         "どれかを指定してください。"},
        {{"tape", "dump", good}, 1, "fareunit-tool: {good}: 1 行: 値が 3 個ではありません"},
        {{"settings", "dump", good}, 1, "fareunit-tool: {good}: ファイルは 618 バイトで、"},
        {{"route", "build", csv, "-o", "-"}, 0, ""},  // the route file itself on stdout
        {{"route", "dump", good}, 0, "停留所名,整理券番号,データ列1"},
        {{},
         2,
         "fareunit-tool: コマンドを指定してください。（fareunit-tool --help で使い方を表示）"},
        {{"--help-all"},
         2,
         "fareunit-tool: 最初にコマンドを書いてください: --help-all（fareunit-tool --help "
         "で使い方を"
         "表示）"},
        {{"route", "dump", good, "extra"},
         2,
         "fareunit-tool: 余分な引数です: extra（fareunit-tool route dump --help で使い方を表示）"},
        {{"route", "dump", good, "--output", "x"},
         2,
         "fareunit-tool: このコマンドにない指定です: --output（fareunit-tool route dump --help で"
         "使い方を表示）"},
        {{"route", "build", csv, "-o", "a", "-o", "b"},
         2,
         "fareunit-tool: 指定 -o が 2 回あります。1 回だけ指定してください。"},
        {{"route", "build", csv, "-o"},
         2,
         "fareunit-tool: 指定 -o の後に値が要ります。（fareunit-tool route build --help で使い方を"
         "表示）"},
        {{"route", "print", good},
         2,
         "fareunit-tool: コマンド「route print」はありません。route のコマンドは "
         "build、dump、check、"
         "from-gtfs、sheet です。"},
        {{"route", "dump", dir.path()},
         2,
         "fareunit-tool: {dir}: フォルダーです。ファイルを指定してください。"},
        {{"route", "dump", dir.filePath("missing.hy3")},
         2,
         "fareunit-tool: {dir}/missing.hy3: "
         "ファイルを読めません（ファイルかフォルダーがありません）。"},
        {{"route", "check", good, bad}, 1, ""},
    };
    for (const Case& c : cases) {
        const QString shown = c.args.join(u' ');
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << shown.toStdString();
        const QByteArray& said = c.status == 0 ? r.out : r.err;
        const QString expected = QString::fromUtf8(c.firstLine)
                                     .replace(QStringLiteral("{dir}"), dir.path())
                                     .replace(QStringLiteral("{good}"), good);
        EXPECT_EQ(
            QString::fromUtf8(said.left(said.indexOf('\n'))).left(expected.size()).toStdString(),
            expected.toStdString())
            << shown.toStdString();
    }
    // route build to stdout gives the bytes of the file; "-" reads standard input.
    EXPECT_EQ(run({"route", "build", csv, "-o", "-"}).out, bytesOf(good));
    QProcess p;
    p.start(QStringLiteral(FAREUNIT_TOOL), {"route", "build", "-", "-o", "-"});
    p.write("駅前,1\n終点,0,170\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.readAllStandardOutput(), bytesOf(good));
    // Several files are checked one by one under their names and counted at the end.
    const ToolRun both = run({"route", "check", good, bad});
    EXPECT_TRUE(both.out.startsWith((good + QStringLiteral(":\nシミュレーターはこのファイルを読み"
                                                           "込めます。\n"))
                                        .toUtf8()));
    EXPECT_TRUE(
        both.out.endsWith("2 ファイルのうち、読み込めるもの 1、読み込めないもの 1、"
                          "読めなかったもの 0\n"));
    // -q leaves out the warnings, never the errors.
    const QString one = put(QStringLiteral("one.csv"), "駅前,1\n");
    EXPECT_FALSE(run({"route", "build", one, "-o", dir.filePath("one.hy3")}).err.isEmpty());
    EXPECT_TRUE(run({"route", "build", one, "-q", "-o", dir.filePath("one.hy3")}).err.isEmpty());
}

TEST_F(FareunitTool, SettingsDumpPrintsTheOptionsByControlName) {
    SettingsRecords records;
    records.options.texts[ids::Text2_0.index()] = QStringLiteral("/data");
    records.options.values[ids::Check3_0.index()] = 1;
    const ToolRun r =
        run({"settings", "dump", put(QStringLiteral("fareunit.in4"), encodeSettings(records))});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_TRUE(r.out.startsWith(
        "[1 FolderRecord]\n"
        "Text2(0) = \"/data\"            # 運賃データ(*.hy3)のあるフォルダー\n"
        "Text2(1) = \"\"                 # 放送用データ(*****Tp.csv)のあるフォルダー\n"));
    EXPECT_TRUE(r.out.contains(
        "\nCheck3(0) = 1                 # 停留所の順番（区間・個数）を、…コマ目に表示する。\n"));
}

// A settings file has no header: a file of another kind is told by the values it would give,
// which the simulator does not take.
TEST_F(FareunitTool, SettingsDumpRefusesAFileThatIsNotASettingsFile) {
    for (const char* name : {"12.hy3", "35.hy3", "50.hy3", "12tp.csv", "src/12.csv"}) {
        const QString path = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/routes/") + name;
        const ToolRun r = run({"settings", "dump", path});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_TRUE(r.err.startsWith(("fareunit-tool: " + path + ": ").toUtf8())) << name;
        EXPECT_TRUE(r.err.contains("設定ファイルではないか、壊れています。") ||
                    r.err.contains("読み切る前に終わっています。"))
            << r.err.toStdString();
    }
}

// Japanese Excel saves "CSV" in Shift_JIS and opens UTF-8 only behind a byte order mark: a
// route goes out to it and back unchanged, byte for byte.
TEST_F(FareunitTool, ARouteMakesTheRoundTripThroughASpreadsheet) {
    const QString text = QStringLiteral(
        "停留所名,整理券番号,データ列1,データ列2\r\n～丁目－,1,0,0\r\n\"中央,通り\",2,170,0\r\n"
        "車庫前,0,200,170\r\n");
    const QString utf8 = put(QStringLiteral("utf8.csv"), text.toUtf8());
    const QString sjis = put(QStringLiteral("sjis.csv"), cp932::encode(text));
    const QString fromUtf8 = dir.filePath(QStringLiteral("a.hy3"));
    const QString fromSjis = dir.filePath(QStringLiteral("b.hy3"));
    const ToolRun a = run({"route", "build", utf8, "-o", fromUtf8});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    // The comma of "中央,通り" is a single-byte character, warned of; the encoding is said only
    // for the Shift_JIS file.
    const QString note = QStringLiteral(
        "fareunit-tool: %1: UTF-8 ではないので、コードページ932"
        "（Shift_JIS）として読みました。\n");
    EXPECT_FALSE(a.err.contains("コードページ932")) << a.err.toStdString();
    const ToolRun b = run({"route", "build", sjis, "-o", fromSjis});
    ASSERT_EQ(b.status, 0) << b.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(b.err).startsWith(note.arg(sjis))) << b.err.toStdString();
    EXPECT_EQ(bytesOf(fromSjis), bytesOf(fromUtf8));
    EXPECT_TRUE(run({"route", "build", sjis, "-q", "-o", fromSjis}).err.isEmpty());
    EXPECT_EQ(run({"route", "build", sjis, "--encoding", "cp932", "-o", fromSjis}).status, 0);

    // Told to read it as UTF-8, the build names the encoding and the line.
    const ToolRun asUtf8 = run({"route", "build", sjis, "--encoding", "utf-8", "-o", "x.hy3"});
    EXPECT_EQ(asUtf8.status, 1);
    EXPECT_EQ(QString::fromUtf8(asUtf8.err),
              QStringLiteral("fareunit-tool: %1: 1 行: UTF-8 として読めないバイトがあります。\n")
                  .arg(sjis));
    const ToolRun unknown = run({"route", "build", sjis, "--encoding", "euc-jp", "-o", "x.hy3"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains("文字コード「euc-jp」は読めません。"));

    // The dump for Excel: a byte order mark, CR LF, the last columns of zeros left out; built
    // again it gives the same route file, and dumped again the same bytes.
    const ToolRun excel = run({"route", "dump", "--excel", fromSjis});
    ASSERT_EQ(excel.status, 0);
    EXPECT_EQ(excel.out, "\xEF\xBB\xBF" + text.toUtf8());
    const QString saved = put(QStringLiteral("excel.csv"), excel.out);
    const QString again = dir.filePath(QStringLiteral("again.hy3"));
    ASSERT_EQ(run({"route", "build", saved, "-o", again}).status, 0);
    EXPECT_EQ(bytesOf(again), bytesOf(fromUtf8));
    EXPECT_EQ(run({"route", "dump", "--excel", again}).out, excel.out);
    // Saved by Excel as "CSV" (Shift_JIS, no mark) it builds the same file too.
    const QString resaved =
        put(QStringLiteral("resaved.csv"), cp932::encode(QString::fromUtf8(excel.out).mid(1)));
    ASSERT_EQ(run({"route", "build", resaved, "-q", "-o", again}).status, 0);
    EXPECT_EQ(bytesOf(again), bytesOf(fromUtf8));

    const ToolRun all = run({"route", "dump", "--all-columns", fromUtf8});
    EXPECT_TRUE(all.out.startsWith("停留所名,整理券番号,データ列1,"));
    EXPECT_TRUE(all.out.contains(",データ列150\n～丁目－,1,0,0,0,"));
}

// The announcement files of the samples go out to CSV and back to the same bytes; a CSV from a
// spreadsheet, UTF-8 or Shift_JIS, becomes one.
TEST_F(FareunitTool, TapeBuildAndDumpMakeTheRoundTrip) {
    for (const char* name : {"12tp.csv", "35tp.csv", "50tp.csv"}) {
        const QString sample = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/routes/") + name;
        for (const char* flag : {"--quiet", "--excel"}) {
            const ToolRun dump = run({"tape", "dump", flag, sample});
            ASSERT_EQ(dump.status, 0) << dump.err.toStdString();
            const QString csv = put(QStringLiteral("tape.csv"), dump.out);
            const QString built = dir.filePath(QStringLiteral("NNtp.csv"));
            const ToolRun build = run({"tape", "build", csv, "-o", built});
            ASSERT_EQ(build.status, 0) << build.err.toStdString();
            EXPECT_EQ(bytesOf(built), bytesOf(sample)) << name << flag;
        }
    }
    const QString text = QStringLiteral(
        "放送文,データ送り,サウンド\nご乗車ありがとうございます。\n次は、～丁目です。,1,1\n");
    const QByteArray expected = cp932::encode(
        QStringLiteral("ご乗車ありがとうございます。,0,0\r\n次は、～丁目です。,1,1\r\n"));
    for (const QByteArray& bytes : {text.toUtf8(), cp932::encode(text)}) {
        const QString built = dir.filePath(QStringLiteral("77tp.csv"));
        const ToolRun r =
            run({"tape", "build", put(QStringLiteral("77.csv"), bytes), "-q", "-o", built});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(bytesOf(built), expected);
    }
    const ToolRun bad = run({"tape", "dump", put(QStringLiteral("bad.csv"), "駅前,1\r\n")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(
        bad.err.endsWith(": 1 行: 値が 3 個ではありません（空の行も 1 個と数えます）。"
                         "シミュレーターはこのファイルを読み込みません。\n"));
}

}  // namespace

namespace {

// The settings file of the sample world: every path absolute under the folder given, the options
// a first start has otherwise, and a file that is already there is never written over.
TEST_F(FareunitTool, SettingsInitPointsAtTheExamplesAndKeepsAnExistingFile) {
    const QString examples = dir.filePath(QStringLiteral("サンプル"));
    ASSERT_TRUE(QDir().mkpath(examples + QStringLiteral("/routes")));
    ASSERT_TRUE(QDir().mkpath(examples + QStringLiteral("/sounds")));
    put(QStringLiteral("サンプル/sounds/chime.wav"), "RIFF");
    const QString in4 = dir.filePath(QStringLiteral("fareunit.in4"));
    const ToolRun init = run({"settings", "init", "--examples", examples, "-o", in4});
    ASSERT_EQ(init.status, 0) << init.err.toStdString();
    // What the folder lacks is named, and written all the same.
    EXPECT_EQ(QString::fromUtf8(init.err),
              QStringLiteral("fareunit-tool: %1/sounds/tune.mid: 警告: ありません。設定にはこの"
                             "まま書きます。\n")
                      .arg(examples) +
                  QStringLiteral("fareunit-tool: %1/plugins/full.4SP: 警告: ありません。設定には"
                                 "このまま書きます。\n")
                      .arg(examples) +
                  QStringLiteral("fareunit-tool: %1/pictures/on1-night.jpg: 警告: ありません。"
                                 "設定にはこのまま書きます。\n")
                      .arg(examples) +
                  QStringLiteral("fareunit-tool: %1/pictures/on2-lit.jpg: 警告: ありません。"
                                 "設定にはこのまま書きます。\n")
                      .arg(examples));

    const QByteArray bytes = bytesOf(in4);
    const DecodedSettings read = decodeSettings(bytes, SettingsRecords{});
    ASSERT_TRUE(read.complete);
    EXPECT_EQ(read.bytesRead, bytes.size());
    const OptionRecords& o = read.records.options;
    const QString routes = examples + QStringLiteral("/routes");
    const QString chime = examples + QStringLiteral("/sounds/chime.wav");
    EXPECT_EQ(o.text(ids::Text2_0), routes);
    EXPECT_EQ(o.text(ids::Text2_1), routes);
    EXPECT_EQ(o.text(ids::txtSelectSound_1), chime);
    EXPECT_EQ(o.text(ids::txtSelectSound_7), chime);
    EXPECT_TRUE(o.text(ids::txtSelectSound_0).isEmpty());
    EXPECT_EQ(o.value(ids::chkUseSeiriPrev), 1);
    EXPECT_EQ(o.text(ids::txtSeiriPlgDir), examples + QStringLiteral("/plugins/full.4SP"));
    EXPECT_EQ(o.value(ids::Combo6), 0);  // the panel prints "次は" itself
    EXPECT_EQ(o.value(ids::Combo3), 0);
    EXPECT_EQ(o.value(ids::Combo5), 0);
    // The backlight's pictures are set one by one: OFF on the built-in face, ON1 and ON2 on the
    // user pictures of the examples.
    const std::pair<OptionId, std::int32_t> pictureChoices[] = {
        {ids::Option3_0, 0}, {ids::Option3_1, -1}, {ids::Option3_7, -1}, {ids::Option3_6, 0},
        {ids::Option3_3, 0}, {ids::Option3_2, -1}, {ids::Option3_4, 0},  {ids::Option3_5, -1}};
    for (const auto& [id, value] : pictureChoices)
        EXPECT_EQ(o.value(id), value) << id.row().control;
    EXPECT_TRUE(o.text(ids::txtSelectPanel_0).isEmpty());
    EXPECT_EQ(o.text(ids::txtSelectPanel_1), examples + QStringLiteral("/pictures/on1-night.jpg"));
    EXPECT_EQ(o.text(ids::txtSelectPanel_2), examples + QStringLiteral("/pictures/on2-lit.jpg"));
    // Untouched options keep what a first start shows: the lit digit colour, the step sound
    // played always, the information digit off.
    EXPECT_EQ(o.value(ids::Command8_2), 0x0072D2F8);
    EXPECT_EQ(o.value(ids::Option2_0), -1);
    EXPECT_EQ(o.value(ids::Check3_3), 0);
    // The label colours are the first start's defaults, not the dialog's design colours, and
    // the fixed date is today's.
    EXPECT_EQ(o.value(ids::Command5_0), 0x00FFFFFF);
    EXPECT_EQ(o.value(ids::Command5_1), 0x00C0FFC0);
    EXPECT_EQ(o.text(ids::Label10).size(), 10);
    EXPECT_EQ(read.records.controlPanel.scrollSpeed, 150);
    EXPECT_EQ(read.records.controlPanel.scrollWait, 1500);

    // The folder texts come first in the file, so the file opens with the routes folder.
    const QByteArray routesBytes = cp932::encode(routes);
    EXPECT_EQ(bytes.mid(2, routesBytes.size()), routesBytes);

    put(QStringLiteral("fareunit.in4"), "mine");
    const ToolRun again = run({"settings", "init", "--examples", examples, "-o", in4});
    EXPECT_EQ(again.status, 2);
    EXPECT_EQ(bytesOf(in4), "mine");

    const ToolRun noFolder =
        run({"settings", "init", "--examples", dir.filePath("missing"), "-o", dir.filePath("b")});
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("b")));
    // A folder with none of the sample files is not the sample world.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("empty")));
    const ToolRun empty =
        run({"settings", "init", "--examples", dir.filePath("empty"), "-o", dir.filePath("b")});
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(empty.err.contains("サンプルのフォルダーではありません"));
    EXPECT_FALSE(QFile::exists(dir.filePath("b")));
    // A folder whose name the settings file cannot keep is refused, not written changed.
    const QString accented = dir.filePath(QStringLiteral("café"));
    ASSERT_TRUE(QDir().mkpath(accented + QStringLiteral("/routes")));
    const ToolRun cafe = run({"settings", "init", "--examples", accented, "-o", dir.filePath("b")});
    EXPECT_EQ(cafe.status, 2);
    EXPECT_EQ(QString::fromUtf8(cafe.err),
              QStringLiteral("fareunit-tool: %1: 設定ファイルに保存できない文字がパスにあるため、"
                             "使えません（使えない文字：U+00E9「é」）。\n")
                  .arg(accented));
    EXPECT_FALSE(QFile::exists(dir.filePath("b")));
}

}  // namespace

// A name with single-byte characters is built with a warning, since the display splits it every
// two bytes; --full-width writes it in full width.
TEST_F(FareunitTool, BuildWarnsOfHalfWidthNamesOrConvertsThem) {
    const QString csv = put(QStringLiteral("h.csv"), "NHK前,1\n駅ﾏｴ,0,150\n");
    const QString hy3 = dir.filePath(QStringLiteral("h.hy3"));
    const ToolRun warned = run({"route", "build", csv, "-o", hy3});
    EXPECT_EQ(warned.status, 0);
    EXPECT_EQ(warned.err.count("半角の文字があります"), 2) << warned.err.toStdString();
    EXPECT_EQ(run({"route", "check", hy3}).out.count("半角の文字があります"), 2);

    const ToolRun converted = run({"route", "build", "--full-width", csv, "-o", hy3});
    EXPECT_EQ(converted.status, 0);
    EXPECT_TRUE(converted.err.isEmpty()) << converted.err.toStdString();
    EXPECT_TRUE(run({"route", "dump", hy3}).out.contains("\nＮＨＫ前,1,"));
    EXPECT_TRUE(run({"route", "dump", hy3}).out.contains("\n駅マエ,0,150\n"));
}
