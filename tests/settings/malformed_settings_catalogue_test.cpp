// Catalogues of malformed settings files and ticket plug-ins, each with the exact message the
// user sees or the silence, and each leaving what was there before as it was: the settings
// file's bytes, the options beyond the failure, the plug-in chosen before.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "options/option_ids.h"
#include "platform/cp932.h"
#include "tests/settings/plugin_page_fixture.h"
#include "tests/settings/settings_samples.h"
#include "tests/settings/settings_windows.h"
#include "tests/support/fakes.h"
#include "tests/support/le_bytes.h"
#include "tests/support/odd_files.h"
#include "tests/support/picker_fake.h"

namespace {

// Writes damaged bytes to disk, lets the settings load or the plug-in page read them, and compares
// messages, backup, options and forms with what is expected. The settings half derives its damage
// from one good file saved by the fixture's constructor, either by cutting it at computed offsets
// or by decoding it, changing one value and encoding it again. The plug-in half mostly alters a
// small JSON text and expects the plug-in chosen in SetUp to stay. The message recorder lasts
// through a whole test, so it is cleared before each further load or choice.
QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns nothing because ASSERT_TRUE can only leave a void function; a failed open ends this
// helper, not the test that called it. WriteOnly empties the file first, so no bytes of an earlier
// case remain.
void writeAll(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class MalformedSettingsFiles : public ::testing::Test {
protected:
    // Runs after the members below are built, which the save needs; process takes its path from
    // folder, so folder must stay declared above it. The values saved differ from the start's, so
    // that a restored value can be told from one left alone.
    MalformedSettingsFiles() {
        Windows run;
        setEveryOptionOffItsStart(run.store);
        run.forms.panel = {600, 45};
        run.settings.SaveSettings();
        good = readAll(path());
    }
    QString path() const { return folder.filePath(QStringLiteral("fareunit.in4")); }
    QString backup() const { return path() + QStringLiteral(".bak"); }
    // The good file with one option's field replaced.
    QByteArray with(OptionId id, std::int32_t value) const {
        // Goes through the records instead of patching bytes, because texts of varying length
        // shift the offsets of the fields behind them. The result is a file whole in form, so the
        // load can only object to the value.
        SettingsRecords records = decodeSettings(good, {}).records;
        records.options.values[id.index()] = value;
        return encodeSettings(records);
    }
    QString refused(const QString& what) const {
        return QStringLiteral(
                   "エラー Code:2\r\n内容:設定ファイルに、オプションに設定できない値があります（") +
               what + QStringLiteral("）。読み込めなかった設定ファイルを「") + backup() +
               QStringLiteral("」に控えました。");
    }

    QTemporaryDir folder;
    FakeProcessInfo process{folder.filePath(QStringLiteral("fareunit"))};
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 30))};
    RecordingMessageBoxes boxes;
    QByteArray good;
};

TEST_F(MalformedSettingsFiles, EachGivesItsMessageOrSilenceAndKeepsWhatFollows) {
    const SettingsRecords saved = decodeSettings(good, {}).records;
    // A text is stored as a two-byte count and its code page 932 bytes, so its length must be
    // taken after encoding, where a kanji takes two bytes. Two texts make the folder record: with
    // 10 and 6 bytes it would end at 2 + 10 + 2 + 6 = 20.
    const QByteArray fareFolder = cp932::encode(saved.options.text(ids::Text2_0));
    const qsizetype folderRecord =
        2 + fareFolder.size() + 2 + cp932::encode(saved.options.text(ids::Text2_1)).size();
    // From the end: 23 cell formats, the cell count, the colours, the panel's place.
    const qsizetype cellCount = good.size() - 23 * 6 - 2;
    // The cell count starts 23 * 6 + 2 = 140 bytes before the end. With 68 bytes of colours and 8
    // of the place in front of it, the place starts 216 bytes before the end, so cuts at place + 2
    // and place + 8 fall inside it and just behind it.
    const qsizetype place = cellCount - 68 - 8;
    const auto cellCountOf = [&](std::int16_t count) {
        return good.left(cellCount) + LeBytes().i16(count).bytes() + good.mid(cellCount + 2);
    };
    QByteArray strayBytes = good;
    // The replacement brings its own count of 3, so the fields behind it are still found where
    // they belong, and this case expects both later records restored.
    strayBytes.replace(0, 2 + fareFolder.size(), LeBytes().text("\x81\xff\x85").bytes());
    // Damage to lengths and counts is silent, while a value its option cannot take is reported.
    // The flags follow from how far the load gets: the preview record comes before the panel's
    // place, so a cut at place + 2 restores the first but not the second, and a refused value here
    // ends the load before either. The colour 0x01000000 is 16777216, one above the highest.
    const struct {
        const char* what;
        QByteArray file;
        QString message;  // empty: silent
        bool preview;     // the preview record is restored
        bool place;       // the panel's place is restored
    } cases[] = {
        {"empty", {}, {}, false, false},
        {"cut inside the first text's count", good.left(1), {}, false, false},
        {"cut after the first text's count", good.left(2), {}, false, false},
        {"cut inside the first text", good.left(5), {}, false, false},
        {"cut after the folder record", good.left(folderRecord), {}, false, false},
        {"cut inside the panel's place", good.left(place + 2), {}, true, false},
        {"cut after the panel's place", good.left(place + 8), {}, true, true},
        {"cut inside the cell count", good.left(cellCount + 1), {}, true, true},
        {"cut one byte before the end", good.left(good.size() - 1), {}, true, true},
        {"a text count past the end", LeBytes().i16(40).raw("abc"), {}, false, false},
        {"a text count of 0x7FFF", LeBytes().i16(0x7FFF).raw(good.mid(2)), {}, false, false},
        {"a text count of 0x8000", LeBytes().i16(0x8000).raw(good.mid(2)), {}, false, false},
        {"a text count of 0xFFFF", LeBytes().i16(0xFFFF).raw(good.mid(2)), {}, false, false},
        {"a cell count of 0x7FFF", cellCountOf(0x7FFF), {}, true, true},
        {"a cell count of 0x8000", cellCountOf(-0x8000), {}, true, true},
        {"a negative cell count", cellCountOf(-1), {}, true, true},
        {"text bytes that are no code page 932", strayBytes, {}, true, true},
        {"a check box of 2", with(ids::Check3_0, 2), refused(QStringLiteral("Check3(0) = 2")),
         false, false},
        {"a list position of 0x7FFF", with(ids::Combo4_0, 0x7FFF),
         refused(QStringLiteral("Combo4(0) = 32767")), false, false},
        {"a list position of 0x8000", with(ids::Combo4_0, -0x8000),
         refused(QStringLiteral("Combo4(0) = -32768")), false, false},
        {"an option button of 1", with(ids::Option3_0, 1),
         refused(QStringLiteral("Option3(0) = 1")), false, false},
        {"a colour above 0x00FFFFFF", with(ids::Command5_0, 0x01000000),
         refused(QStringLiteral("Command5(0) = 16777216")), false, false},
    };
    const Windows fresh;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(path(), c.file);
        // A copy left by the case before could hide a missing one, or fail a case that expects
        // none. The messages are cleared for the same reason.
        QFile::remove(backup());
        boxes.shown.clear();
        Windows run;
        run.settings.LoadSettings();

        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
            // A file that does not hold every field whole is kept, silently, for the save at
            // the end replaces it.
            if (!c.file.isEmpty() && !decodeSettings(c.file, {}).complete)
                EXPECT_EQ(readAll(backup()), c.file);
            else
                EXPECT_FALSE(QFile::exists(backup()));
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(boxes.shown[0].icon, MsgIcon::None);
            EXPECT_EQ(boxes.shown[0].title, QCoreApplication::applicationName());
            EXPECT_EQ(readAll(backup()), c.file);
        }
        EXPECT_EQ(readAll(path()), c.file);  // a load never writes the file
        // The last options record: what the file held, or the value of the start.
        const OptionsStore& before = fresh.store;
        EXPECT_EQ(run.store.checked(ids::chkUseSeiriPrev),
                  c.preview ? saved.options.value(ids::chkUseSeiriPrev) == 1
                            : before.checked(ids::chkUseSeiriPrev));
        EXPECT_EQ(run.store.text(ids::txtSeiriPlgDir), c.preview
                                                           ? saved.options.text(ids::txtSeiriPlgDir)
                                                           : before.text(ids::txtSeiriPlgDir));
        // A place cut in the middle counts as not restored at all: the panel holds either both
        // numbers of the file or the default record, not a mixture.
        const PanelPositionRecord place =
            c.place ? PanelPositionRecord{600, 45} : PanelPositionRecord{};
        EXPECT_EQ(run.forms.panel, place);
    }
}

// A folder in the file's place, and a file that may not be read: both are the file that cannot
// be read, and neither is touched.
TEST_F(MalformedSettingsFiles, AFolderOrAnUnreadableFileCannotBeRead) {
    writeAll(path(), good);
    QFile::setPermissions(path(), QFileDevice::WriteOwner);
    // Root can read a file whatever its permissions say. Trying to open it shows this, and the
    // half that needs an unreadable file is then left out.
    const bool readsEverything = QFile(path()).open(QIODevice::ReadOnly);
    if (!readsEverything) {
        Windows run;
        run.settings.LoadSettings();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(
            QStringLiteral("エラー Code:1\r\n内容:設定ファイルを読み込めませんでした。")));
        EXPECT_TRUE(run.forms.calls.empty());
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(readAll(path()), good);
    }
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("fareunit.in4")));
    boxes.shown.clear();
    Windows run;
    run.settings.LoadSettings();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("エラー Code:1\r\n内容:設定ファイルを読み込めませんでした。"
                             "読み込めなかった設定ファイルの控え「") +
                  backup() + QStringLiteral("」を作れませんでした。"));
    EXPECT_TRUE(run.forms.calls.empty());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// A pipe in the file's place cannot be read and is never waited for; a file of 40 GB is read no
// further than the longest settings file.
TEST_F(MalformedSettingsFiles, APipeCannotBeReadAndAHugeFileIsReadOnlyAsFarAsItsFields) {
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(makePipe(path()));
    {
        // Opening a pipe for reading normally waits until somebody writes, so the watch must be
        // running before the load starts. The block ends the watch and the run before the pipe is
        // removed.
        PipeWatch watch(path());
        Windows run;
        run.settings.LoadSettings();
        EXPECT_FALSE(watch.stop());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("エラー Code:1\r\n内容:設定ファイルを読み込めませんでした。"
                                 "読み込めなかった設定ファイルの控え「") +
                      backup() + QStringLiteral("」を作れませんでした。"));
        EXPECT_TRUE(run.forms.calls.empty());
    }
    // The good file, then 40 GB of nothing: every field is read whole and the rest never.
    ASSERT_TRUE(QFile::remove(path()));
    writeAll(path(), good);
    // Growing the file only adds bytes behind the good ones, so the records loaded must equal
    // those of the good file alone.
    ASSERT_TRUE(QFile(path()).resize(kHugeFileBytes));
    boxes.shown.clear();
    Windows run;
    run.settings.LoadSettings();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(run.settings.records(), decodeSettings(good, {}).records);
}

// The plug-in page with a good plug-in chosen; every file chosen after it is refused.
class MalformedPlugins : public PluginPageFixture {
protected:
    // The asserts matter because every refusal is judged by the good plug-in still being there:
    // had it not loaded, an unchanged page would prove nothing.
    void SetUp() override {
        openPage();
        choose(kGood);
        ASSERT_TRUE(boxes.shown.empty());
        ASSERT_EQ(store.text(ids::txtSeiriPlgDir), kGood);
    }
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        writeAll(path, bytes);
        return path;
    }
    // Expects the refusal's message and the page, the option and the preview as they were.
    void expectRefused(const QString& path) {
        const QStringList lines = properties();
        const QString notes = dialog.txtPlginComment()->toPlainText();
        const QSize preview = console.previewSize;
        boxes.shown.clear();
        choose(path);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"));
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("プラグインロードエラー"));
        EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(store.text(ids::txtSeiriPlgDir), kGood);
        EXPECT_EQ(properties(), lines);
        EXPECT_EQ(dialog.txtPlginComment()->toPlainText(), notes);
        EXPECT_EQ(console.previewSize, preview);
    }

    const QString kGood = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/plain.4SP");
};

// A small plug-in with one value put in.
QByteArray plugin(const QByteArray& version, const QByteArray& width,
                  const QByteArray& extra = {}) {
    // The version and width go in as raw JSON, so a case can pass quoted text, a fraction or a
    // number beyond 64 signed bits. The extra part must begin with its own comma and lands inside
    // the ticket object, since the last two braces close the ticket and then the document.
    return R"({"format":"fareunit-ticket-plugin","version":)" + version + R"(,"ticket":{"width":)" +
           width + R"(,"height":60)" + extra + "}}";
}

TEST_F(MalformedPlugins, EachIsRefusedWithItsMessageAndKeepsThePreviousPlugin) {
    const QByteArray small = plugin("1", "120");
    ASSERT_TRUE(small.startsWith(R"({"format":)"));
    // These are the offsets of the keys' opening quotes. Cutting one byte earlier also drops the
    // comma before the key, and ticket + 20 ends after "ticket":{"width":12, in the middle of the
    // number 120.
    const qsizetype version = small.indexOf(R"("version")");
    const qsizetype ticket = small.indexOf(R"("ticket")");
    QByteArray bitmap("BM");
    bitmap += QByteArray(60, '\0');
    // The 64 repeated items end in commas and the last one does not, which makes 65 in a
    // well-formed list. The NUL is joined to a QByteArray, which keeps it, where a plain C string
    // would end there. The 64 KiB of blanks stand behind the closing brace, where JSON allows
    // them, so that case tries the length and not the syntax.
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", {}},
        {"cut after the opening brace", small.left(1)},
        {"cut inside the format key", small.left(5)},
        {"cut after the format", small.left(version - 1)},
        {"cut after the version", small.left(ticket - 1)},
        {"cut inside the ticket", small.left(ticket + 20)},
        {"cut before the last brace", small.left(small.size() - 1)},
        {"version 2", plugin("2", "120")},
        {"version 0", plugin("0", "120")},
        {"version as text", plugin(R"("1")", "120")},
        {"version 1.5", plugin("1.5", "120")},
        {"a width of 0x7FFF", plugin("1", "32767")},
        {"a width of 0x8000", plugin("1", "32768")},
        {"a negative width", plugin("1", "-1")},
        {"a width past 2^63", plugin("1", "9223372036854775808")},
        {"items that are a number", plugin("1", "120", R"(,"items":-1)")},
        {"65 items",
         plugin("1", "120",
                R"(,"items":[)" +
                    QByteArray(R"({"field":"date","x":0,"y":0,"size":10},)").repeated(64) +
                    R"({"field":"date","x":0,"y":0,"size":10}])")},
        {"a key it does not know", plugin("1", "120", R"(,"script":"rm -rf ~")")},
        {"a name that is no UTF-8", R"({"format":"fareunit-ticket-plugin","version":1,"name":")" +
                                        QByteArray("\x81\xff\x85") +
                                        R"(","ticket":{"width":120,"height":60}})"},
        {"a NUL byte", QByteArray(R"({"format":"fareunit-ticket-plugin",)") + '\0' + "}"},
        {"nested ten thousand deep", QByteArray(10000, '[') + QByteArray(10000, ']')},
        {"over 64 KiB", plugin("1", "120", R"(,"paper":"#ffffff")") + QByteArray(64 * 1024, ' ')},
        {"a picture", bitmap},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefused(file(QStringLiteral("p%1.4SP").arg(n++), c.file));
    }
    // The small plug-in itself is good: what refuses the others is what was changed.
    boxes.shown.clear();
    // The 120 and 60 of the text must arrive as the preview's size, which also shows that the page
    // still accepts a plug-in after all the refusals.
    choose(file(QStringLiteral("small.4SP"), small));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(console.previewSize, QSize(120, 60));
}

TEST_F(MalformedPlugins, AFolderIsRefused) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.4SP")));
    expectRefused(folder.filePath(QStringLiteral("folder.4SP")));
}

TEST_F(MalformedPlugins, APipeOrAHugeFileIsRefusedAtOnce) {
    const QString pipe = folder.filePath(QStringLiteral("pipe.4SP"));
    ASSERT_TRUE(makePipe(pipe));
    const QString huge = folder.filePath(QStringLiteral("huge.4SP"));
    ASSERT_TRUE(makeSparseFile(huge));
    PipeWatch watch(pipe);
    expectRefused(pipe);
    expectRefused(huge);
    EXPECT_FALSE(watch.stop());
}

TEST_F(MalformedPlugins, AnUnreadableFileIsRefused) {
    const QString locked = file(QStringLiteral("locked.4SP"), plugin("1", "120"));
    // The content is the same small plug-in that is accepted elsewhere, so the missing read
    // permission is the only ground for refusing it.
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    if (QFile(locked).open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads every file";
    expectRefused(locked);
}

}  // namespace
