/*
 * Checks the settings file byte by byte, and where the file is put. A table lists the option
 * fields in file order, and fieldsByHand turns it and the remaining records into bytes without the
 * encoder, so that an error made alike in encodeSettings and decodeSettings still shows. Those
 * pieces serve twice: joined they are the expected file, and their lengths give the places where a
 * shortened file ends between two fields. The path tests name an executable through a fake process
 * and compare the path for a folder that may be written with that for one that may not.
 */
#include "settings/settings_file.h"
#include "options/option_ids.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "platform/cp932.h"
#include "tests/settings/settings_samples.h"
#include "tests/support/fakes.h"
#include "tests/support/le_bytes.h"

namespace {

// Records 1 to 6 as the file's layout lists them, field by field: 's' a 16-bit number (check
// box, option button, list position), 'l' a 32-bit colour, 't' a text.
struct Field {
    OptionId id;
    // fieldsByHand knows these three letters only; another would leave an empty entry, and the
    // field's bytes would be missing.
    char type;
};
// The order is the file's, not that of the names: Option3_7 follows Option3_1, and Combo4_4 comes
// before Combo4_3. Sorting a record would change the expected bytes.
const std::vector<std::vector<Field>> kOptionRecords = {
    {{ids::Text2_0, 't'}, {ids::Text2_1, 't'}},
    {{ids::Check1, 's'},
     {ids::Command5_0, 'l'},
     {ids::Command5_1, 'l'},
     {ids::Command5_2, 'l'},
     {ids::Combo2, 's'},
     {ids::Check2, 's'},
     {ids::Option3_0, 's'},
     {ids::Option3_1, 's'},
     {ids::Option3_7, 's'},
     {ids::Option3_6, 's'},
     {ids::Option3_3, 's'},
     {ids::Option3_2, 's'},
     {ids::Option3_4, 's'},
     {ids::Option3_5, 's'},
     {ids::txtSelectPanel_0, 't'},
     {ids::txtSelectPanel_1, 't'},
     {ids::txtSelectPanel_2, 't'}},
    {{ids::Command8_0, 'l'},
     {ids::Command8_1, 'l'},
     {ids::Command8_2, 'l'},
     {ids::Check3_0, 's'},
     {ids::Combo4_0, 's'},
     {ids::Check3_4, 's'},
     {ids::Check3_1, 's'},
     {ids::Combo4_1, 's'},
     {ids::Check3_2, 's'},
     {ids::Combo4_2, 's'},
     {ids::Check3_3, 's'},
     {ids::Combo4_4, 's'},
     {ids::Combo4_3, 's'}},
    {{ids::Command9_0, 'l'},
     {ids::Command9_1, 'l'},
     {ids::Combo3, 's'},
     {ids::Check4, 's'},
     {ids::Combo6, 's'},
     {ids::Command9_2, 'l'},
     {ids::Combo5, 's'},
     {ids::Check5, 's'}},
    {{ids::txtSelectSound_0, 't'},
     {ids::txtSelectSound_1, 't'},
     {ids::Option2_0, 's'},
     {ids::Option2_1, 's'},
     {ids::Option6_0, 's'},
     {ids::Option6_1, 's'},
     {ids::txtSelectSound_7, 't'},
     {ids::Combo1, 's'},
     {ids::txtSelectSound_8, 't'},
     {ids::txtSelectSound_9, 't'},
     {ids::txtSelectSound_10, 't'},
     {ids::Option2_2, 's'},
     {ids::Option2_3, 's'},
     {ids::Option7_0, 's'},
     {ids::Option7_1, 's'},
     {ids::txtSelectSound_3, 't'},
     {ids::txtSelectSound_4, 't'},
     {ids::txtSelectSound_5, 't'},
     {ids::txtSelectSound_6, 't'}},
    {{ids::chkUseSeiriPrev, 's'},
     {ids::txtSeiriPlgDir, 't'},
     {ids::Option4_0, 's'},
     {ids::Option4_1, 's'},
     {ids::Option4_2, 's'},
     {ids::Label10, 't'}},
};

// The file of these records built by hand, one entry per field of the eleven items.
std::vector<QByteArray> fieldsByHand(const SettingsRecords& r) {
    std::vector<QByteArray> fields;
    for (const std::vector<Field>& record : kOptionRecords)
        for (const Field& f : record) {
            const OptionId id = f.id;
            LeBytes b;
            if (f.type == 's') b.i16(r.options.value(id));
            if (f.type == 'l') b.i32(r.options.value(id));
            // Encoded first, so that the length written before the text counts its cp932 bytes.
            if (f.type == 't') b.text(cp932::encode(r.options.text(id)));
            fields.push_back(b);
        }
    const ControlPanelRecord& c = r.controlPanel;
    for (QByteArray f :
         {LeBytes().i16(c.BackFrameIndex).bytes(), LeBytes().i32(c.scrollSpeed).bytes(),
          LeBytes().i32(c.scrollWait).bytes(), LeBytes().i16(c.lateNight).bytes(),
          LeBytes().i16(c.previewOpen).bytes(), LeBytes().i32(c.left).bytes(),
          LeBytes().i32(c.top).bytes(), LeBytes().i32(r.panelPosition.left).bytes(),
          LeBytes().i32(r.panelPosition.top).bytes()})
        fields.push_back(f);
    // One field of 68 raw bytes: a file that ends inside it gives none of it.
    fields.push_back(QByteArray(reinterpret_cast<const char*>(r.customColours.data()), 68));
    fields.push_back(LeBytes().i16(23));
    // Each cell gives three fields of two bytes, not one of six, so a file may end inside a cell
    // and still supply its Shift.
    for (const CellFormatRecord& cell : r.cellFormats)
        for (std::int16_t v : {cell.Shift, cell.ZeroMode, cell.FillZero})
            fields.push_back(LeBytes().i16(v));
    return fields;
}

QByteArray joined(const std::vector<QByteArray>& fields) {
    QByteArray all;
    for (const QByteArray& f : fields) all += f;
    return all;
}

TEST(SettingsFile, FieldsFollowTheLayoutWithNoGaps) {
    const SettingsRecords records = distinctRecords();
    EXPECT_EQ(encodeSettings(records).toHex(' '), joined(fieldsByHand(records)).toHex(' '));

    SettingsRecords empty;
    // Each text is empty here and takes only its two-byte length: 148 bytes for the option
    // records, 30 for the control panel and the panel's position, 68 for the colours, 2 for the
    // cell count and 23 * 6 = 138 for the cells.
    EXPECT_EQ(encodeSettings(empty).size(), 386);
    EXPECT_EQ(kSettingsSizeWithoutTexts, 386);
}

TEST(SettingsFile, TextsCountTheirBytesNotTheirCharacters) {
    SettingsRecords records;
    records.options.texts[ids::Text2_0.index()] = QStringLiteral("運賃データ");
    records.options.texts[ids::Text2_1.index()] = QStringLiteral("～");
    const QByteArray bytes = encodeSettings(records);
    // Five characters make ten bytes, so the length is 0a 00 with the low byte first; the single
    // character of the second text gives 02 00 and 81 60. Together that is 2 + 10 + 2 + 2 = 16
    // bytes.
    EXPECT_EQ(bytes.left(16).toHex(' '), QByteArray("0a 00 89 5e 92 c0 83 66 81 5b 83 5e"
                                                    " 02 00 81 60"));
    // The 386 already holds both lengths, so only the 10 + 2 bytes of text are added.
    EXPECT_EQ(bytes.size(), 386 + 12);
}

TEST(SettingsFile, EveryFieldReadsBackAsWritten) {
    const SettingsRecords records = distinctRecords();
    const QByteArray bytes = encodeSettings(records);
    // Whatever follows the last field is not looked at.
    for (const QByteArray& file : {bytes, bytes + QByteArray("more bytes")}) {
        // Decoding starts from default records, so a value that differs from its default can only
        // have come from the file.
        const DecodedSettings d = decodeSettings(file, SettingsRecords{});
        EXPECT_TRUE(d.records == records);
        EXPECT_TRUE(d.complete);
        EXPECT_EQ(d.bytesRead, bytes.size());
    }
}

TEST(SettingsFile, TheCellCountIsReadAndNotUsed) {
    const SettingsRecords records = distinctRecords();
    const QByteArray bytes = encodeSettings(records);
    // The 23 cells of three 16-bit numbers end the file and the count stands right before them,
    // 138 + 2 = 140 bytes from the end.
    const qsizetype countAt = bytes.size() - 23 * 6 - 2;
    ASSERT_EQ(bytes.mid(countAt, 2), LeBytes().i16(23).bytes());
    // If the count were used, 5 would leave the later cells at their defaults and 24 would ask for
    // six bytes the file lacks.
    for (int count : {0, 5, 22, 24, -1, 32767}) {
        QByteArray file = bytes;
        file.replace(countAt, 2, LeBytes().i16(count).bytes());
        const DecodedSettings d = decodeSettings(file, SettingsRecords{});
        EXPECT_TRUE(d.records == records) << count;
        EXPECT_TRUE(d.complete) << count;
    }
}

// The same layout as `r` (texts of the same byte lengths) with every value another.
SettingsRecords otherValuesSameLayout(SettingsRecords r) {
    for (std::int32_t& v : r.options.values) v += 1;
    // An x is one byte in cp932, so a text of ten encoded bytes becomes ten x and the fields after
    // it keep their offsets.
    for (QString& t : r.options.texts) t = QString(cp932::encode(t).size(), u'x');
    r.controlPanel = {0, 1, 0, 0, 0, 15, 30};
    r.panelPosition = {-15, -30};
    for (std::uint8_t& b : r.customColours) b = 0xEE;
    for (CellFormatRecord& c : r.cellFormats) c = {3, 3, 3};
    return r;
}

TEST(SettingsFile, AFileEndingEarlyLeavesEveryLaterFieldAsItWas) {
    const SettingsRecords file = distinctRecords();
    const SettingsRecords current = otherValuesSameLayout(file);
    const QByteArray bytes = encodeSettings(file);
    const QByteArray currentBytes = encodeSettings(current);
    ASSERT_EQ(currentBytes.size(), bytes.size());
    // The leading 0 stands for no whole field, which is the answer for a cut inside the first one.
    std::vector<qsizetype> fieldEnds{0};
    for (const QByteArray& f : fieldsByHand(file)) fieldEnds.push_back(fieldEnds.back() + f.size());
    ASSERT_EQ(fieldEnds.back(), bytes.size());

    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        const DecodedSettings d = decodeSettings(bytes.left(cut), current);
        // The reading stops at the first field the file cuts short, a text included, and takes
        // nothing of it.
        const qsizetype wholeFields =
            *std::prev(std::upper_bound(fieldEnds.begin(), fieldEnds.end(), cut));
        // upper_bound gives the first field end beyond the cut, and the one before it is the last
        // end reached: a cut at 1 byte gives 0, and a cut exactly on a field's end counts that
        // field as read.
        ASSERT_EQ(d.bytesRead, wholeFields) << "cut at " << cut;
        EXPECT_EQ(d.complete, cut == bytes.size()) << "cut at " << cut;
        // Both files have the same offsets, so the result must be the shortened file up to its
        // last whole field and the current settings from there on.
        EXPECT_EQ(encodeSettings(d.records),
                  bytes.left(wholeFields) + currentBytes.mid(wholeFields))
            << "cut at " << cut;
    }
}

TEST(SettingsFile, PathIsBesideTheExecutableNamedAfterIt) {
    const struct {
        const char* executable;
        const char* settings;
    } cases[] = {
        {"/opt/bus/fareunit", "/opt/bus/fareunit.in4"},
        {"/opt/bus/kv4000.bin", "/opt/bus/kv4000.in4"},
        {"/opt/bus/fare.unit.exe", "/opt/bus/fare.unit.in4"},
        {"/fareunit", "/fareunit.in4"},  // the root ends with its separator already
    };
    for (const auto& c : cases) {
        FakeProcessInfo process(QString::fromUtf8(c.executable));
        process.folderWritable = true;
        EXPECT_EQ(settingsFilePath(process), QString::fromUtf8(c.settings)) << c.executable;
    }
}

// An installed program's folder is not the user's to write: the file is in the user's settings
// folder, named after the executable all the same.
TEST(SettingsFile, PathOfAnInstalledProgramIsInTheUsersSettingsFolder) {
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // The folder inside the settings folder stays fareunit whatever the program is called; only
    // the file takes the executable's name.
    const struct {
        const char* executable;
        const char* settings;
    } cases[] = {
        {"/usr/bin/fareunit", "/fareunit/fareunit.in4"},
        {"/opt/bus/kv4000.bin", "/fareunit/kv4000.in4"},
    };
    for (const auto& c : cases) {
        FakeProcessInfo process(QString::fromUtf8(c.executable));
        process.folderWritable = false;
        EXPECT_EQ(settingsFilePath(process), QFile::decodeName(configHome) + c.settings)
            << c.executable;
    }
    // Without the variable, ~/.config.
    qunsetenv("XDG_CONFIG_HOME");
    FakeProcessInfo process(QStringLiteral("/usr/bin/fareunit"));
    process.folderWritable = false;
    EXPECT_EQ(settingsFilePath(process), QDir::homePath() + "/.config/fareunit/fareunit.in4");
    // The variable belongs to the whole process and the next test reads it, so it is put back.
    qputenv("XDG_CONFIG_HOME", configHome);
}

// The folder's own permission decides, as the file system gives it to this user.
TEST(SettingsFile, AWriteProtectedFolderSendsTheFileToTheUsersSettingsFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    QTemporaryDir folder;
    const QString executable = folder.filePath(QStringLiteral("fareunit"));
    FakeProcessInfo process(executable);
    EXPECT_EQ(settingsFilePath(process), folder.filePath(QStringLiteral("fareunit.in4")));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(settingsFilePath(process),
              QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + "/fareunit/fareunit.in4");
    // Reached even when the check above fails, as EXPECT carries on; the owner may write again
    // before the temporary folder is removed.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
