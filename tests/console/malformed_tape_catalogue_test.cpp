// One catalogue of malformed announcement files, loaded by "リセット" as a user does: none shows a
// message, each disables the tape frame, keeps the entries of the tape loaded before and leaves
// the route itself to load as usual.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>

#include "console/unit_services.h"
#include "platform/cp932.h"
#include "sound/mdl_kv_tape.h"
#include "sound/speech.h"
#include "tests/console/console_fixture.h"
#include "tests/sound/tape_doubles.h"
#include "tests/support/find_control.h"
#include "tests/support/odd_files.h"

namespace {

// The console over a real tape, whose sounds and speech go nowhere.
class MalformedTapeFiles : public ConsoleTest {
protected:
    MalformedTapeFiles() {
        announcements.handOn = &unitTape;
        options.setText(ids::Text2_1, folder.path());
    }
    QStringList entries() const {
        QStringList texts;
        for (int i = 1; i <= tape.TapeCount(); ++i)
            texts << QStringLiteral("%1 %2 %3")
                         .arg(tape.Text(i))
                         .arg(tape.StepFlag(i))
                         .arg(tape.SoundFlag(i));
        return texts;
    }
    CallbackSoundPlayer silentSounds;
    FakeSpeechSupport noSpeech;
    mdlKv_Tape tape{silentSounds, noSpeech};
    KvTapeServices unitTape{tape, options};
};

TEST_F(MalformedTapeFiles, EachIsRefusedSilentlyAndKeepsTheTapeLoaded) {
    const QByteArray good =
        cp932::encode(QStringLiteral("次は、駅前です。,1,2\r\n終点です。,0,3\r\n"));
    writeFile(QStringLiteral("12tp.csv"), good);
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    const QByteArray line = cp932::encode(QStringLiteral("次は、駅前です。,1,2"));
    const qsizetype text = line.indexOf(',');
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", {}},
        {"cut inside the text", line.left(4)},
        {"cut after the text", line.left(text)},
        {"cut after the first comma", line.left(text + 1)},
        {"cut after the step flag", line.left(text + 2)},
        {"cut after the second comma", line.left(text + 3)},
        {"a good line, then one cut after its text", good + line.left(text)},
        {"a quote running past the end", "\"次は、駅前です。,1,2\r\n終点です。,0,3\r\n"},
        {"a flag of 32768 (0x8000)", "a,32768,0\r\n"},
        {"a flag of -32769", "a,0,-32769\r\n"},
        {"a flag of 65535", "a,65535,0\r\n"},
        {"a flag in hexadecimal", "a,0x7FFF,0\r\n"},
        {"a count of fields past three", "a,1,2,3\r\n"},
        {"a NUL byte in a flag", QByteArray("a,1\0,2\r\n", 8)},
        {"only line ends", "\r\n\r\n"},
    };
    int number = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString route = QString::number(number++);
        writeRoute(route, sampleRoute(4));
        writeFile(route + QStringLiteral("tp.csv"), c.file);
        load(QStringLiteral("12"), QStringLiteral("1"));
        ASSERT_TRUE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
        const QStringList before = entries();
        ASSERT_EQ(before.size(), 2);
        boxes.shown.clear();

        load(route, QStringLiteral("1"));
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(shownName(), QStringLiteral("停留所1"));  // the route loads all the same
    }
}

// What is no announcement file at all, refused the same way: a folder in its place, a file that
// may not be read.
TEST_F(MalformedTapeFiles, AFolderOrAnUnreadableFileIsRefusedSilently) {
    writeFile(QStringLiteral("12tp.csv"), "a,1,1\r\n");
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    writeRoute(QStringLiteral("30"), sampleRoute(4));
    writeRoute(QStringLiteral("31"), sampleRoute(4));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("30tp.csv")));
    writeFile(QStringLiteral("31tp.csv"), "b,0,0\r\n");
    const QString locked = QDir(folder.path()).filePath(QStringLiteral("31tp.csv"));
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    const bool readsEverything = QFile(locked).open(QIODevice::ReadOnly);
    for (const char* route : {"30", "31"}) {
        SCOPED_TRACE(route);
        if (qstrcmp(route, "31") == 0 && readsEverything) continue;  // root reads every file
        load(QStringLiteral("12"), QStringLiteral("1"));
        ASSERT_TRUE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
        boxes.shown.clear();
        load(QString::fromLatin1(route), QStringLiteral("1"));
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
        EXPECT_EQ(entries(), QStringList{QStringLiteral("a 1 1")});
    }
}

// A pipe in the file's place is never waited for, and a file of 40 GB is longer than any tape and
// refused unread: both as silently as the others.
TEST_F(MalformedTapeFiles, APipeOrAHugeFileIsRefusedSilentlyAtOnce) {
    writeFile(QStringLiteral("12tp.csv"), "a,1,1\r\n");
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    writeRoute(QStringLiteral("30"), sampleRoute(4));
    writeRoute(QStringLiteral("31"), sampleRoute(4));
    ASSERT_TRUE(makePipe(folder.filePath(QStringLiteral("30tp.csv"))));
    ASSERT_TRUE(makeSparseFile(folder.filePath(QStringLiteral("31tp.csv"))));
    PipeWatch watch(folder.filePath(QStringLiteral("30tp.csv")));
    for (const char* route : {"30", "31"}) {
        SCOPED_TRACE(route);
        load(QStringLiteral("12"), QStringLiteral("1"));
        ASSERT_TRUE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
        boxes.shown.clear();
        load(QString::fromLatin1(route), QStringLiteral("1"));
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
        EXPECT_EQ(entries(), QStringList{QStringLiteral("a 1 1")});
        EXPECT_EQ(shownName(), QStringLiteral("停留所1"));
    }
    EXPECT_FALSE(watch.stop());
}

// Flags at the edges of 16 bits load, and text bytes that are no code page 932 load as what
// can be read of them: neither is a fault of the file.
TEST_F(MalformedTapeFiles, EdgeFlagsAndStrayTextBytesLoad) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    writeFile(QStringLiteral("12tp.csv"), QByteArray("a,32767,-32768\r\n\x81\xff\x85,-1,0\r\n"));
    load(QStringLiteral("12"), QStringLiteral("1"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
    ASSERT_EQ(tape.TapeCount(), 2);
    EXPECT_EQ(tape.StepFlag(1), 32767);
    EXPECT_EQ(tape.SoundFlag(1), -32768);
    EXPECT_EQ(tape.StepFlag(2), -1);
    EXPECT_FALSE(tape.Text(2).isEmpty());
}

}  // namespace
