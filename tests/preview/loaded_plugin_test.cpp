// The ticket plug-in loaded, over the example plug-ins and the real resource library: what it
// holds, what refuses a file, and the signals the console and the options dialog follow.
#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "preview/loaded_plugin.h"
#include "preview/plugin_properties.h"

namespace {

const QString kExamples = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/");

class LoadedPluginTest : public ::testing::Test {
protected:
    LoadedPlugin plugin;
    // The spies take the address of plugin and so must be declared after it. They are in place
    // before a test loads anything and count from the first signal.
    QSignalSpy changed{&plugin, &LoadedPlugin::changed};
    QSignalSpy cleared{&plugin, &LoadedPlugin::companiesCleared};
    QTemporaryDir folder;
};

TEST_F(LoadedPluginTest, APluginLoadedGivesItsRecordSizeAndCompanies) {
    EXPECT_FALSE(plugin.isLoaded());
    ASSERT_TRUE(plugin.load(kExamples + QStringLiteral("full.4SP")));
    EXPECT_TRUE(plugin.isLoaded());
    EXPECT_EQ(plugin.path(), kExamples + QStringLiteral("full.4SP"));
    EXPECT_EQ(plugin.info(),
              (VelkP4Res::PluginInfo{1, 220, 93, 1, 1, 1, 1, 1, 2, 999, 2, 1, 99, 1}));
    EXPECT_EQ(plugin.ticketSize(), QSize(220, 93));
    EXPECT_EQ(plugin.companies(),
              (QStringList{QStringLiteral("トワリム交通"), QStringLiteral("トワリム観光バス"),
                           QStringLiteral("市営バス")}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cleared.count(), 0);

    // A plug-in without company names has none; the same one loaded again tells so again.
    ASSERT_TRUE(plugin.load(kExamples + QStringLiteral("plain.4SP")));
    EXPECT_TRUE(plugin.companies().isEmpty());
    EXPECT_EQ(plugin.info()[VelkP4Res::PluginField::CompanySwitch], 0);
    ASSERT_TRUE(plugin.load(kExamples + QStringLiteral("plain.4SP")));
    // Three successful loads so far, full once and plain twice: loading the path already held is
    // not suppressed.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(LoadedPluginTest, ARefusedFileChangesNothingButAChoiceDropsTheCompaniesFirst) {
    ASSERT_TRUE(plugin.load(kExamples + QStringLiteral("full.4SP")));
    const QString wrong = folder.filePath(QStringLiteral("wrong.4SP"));
    QFile file(wrong);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format":"fareunit-ticket-plugin","version":2})");
    file.close();

    // An empty path, a file with nothing but a format and a version, and a missing file: load()
    // returns false and does not emit changed, so the count stays at the 1 from full.4SP.
    for (const QString& refused : {QString(), wrong, folder.filePath(QStringLiteral("none.4SP"))})
        EXPECT_FALSE(plugin.load(refused)) << refused.toStdString();
    EXPECT_EQ(changed.count(), 1);
    // Unlike load(), choose() emits companiesCleared even when the file is refused. Whoever
    // follows the signal is told to drop the names, while the plug-in itself keeps its path, size
    // and three companies.
    EXPECT_FALSE(plugin.choose(wrong));
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(plugin.path(), kExamples + QStringLiteral("full.4SP"));
    EXPECT_EQ(plugin.companies().size(), 3);
    EXPECT_EQ(plugin.ticketSize(), QSize(220, 93));

    // A choice that loads drops the names before the new plug-in is told.
    QStringList order;
    // Connected only now, so the list records just the next choose(). The two spies count their
    // signals separately and could not show which came first.
    QObject::connect(&plugin, &LoadedPlugin::companiesCleared, [&] { order << "cleared"; });
    QObject::connect(&plugin, &LoadedPlugin::changed, [&] { order << "changed"; });
    EXPECT_TRUE(plugin.choose(kExamples + QStringLiteral("plain.4SP")));
    EXPECT_EQ(order, (QStringList{QStringLiteral("cleared"), QStringLiteral("changed")}));
}

TEST(PluginPropertiesTest, TheLinesFollowTheRecordsNamedFields) {
    VelkP4Res::PluginInfo info{};
    namespace f = VelkP4Res::PluginField;
    info[f::PrintsTime] = 1;
    info[f::CompanySwitch] = 2;
    // A zeroed record still gives a line for each of these six properties, and with PrintsBarcode
    // at 0 the barcode details are left out. CompanySwitch is 2 here and reads as possible, just
    // as the 1 in PrintsTime does.
    EXPECT_EQ(
        pluginPropertyLines(info),
        (QStringList{
            QStringLiteral("日付の印字 ---> 不可"), QStringLiteral("時刻の印字 ---> 可能"),
            QStringLiteral("系統番号の印字 ---> 不可"), QStringLiteral("停名の印字 ---> 不可"),
            QStringLiteral("バーコード印字 ---> 不可"), QStringLiteral("社名切り替え:---> 可能")}));
    info[f::PrintsBarcode] = 1;
    info[f::BarcodeCount] = 3;
    info[f::BarcodeScheme] = 1;
    info[f::MaxRoute] = 50;
    info[f::StopRangeFirst] = 2;
    info[f::StopRangeLast] = 40;
    const QStringList lines = pluginPropertyLines(info);
    // Barcode printing adds four lines, 6 + 4 = 10. They stand at indexes 5 to 8, right behind the
    // barcode line at 4, hence mid(5, 4). The route range is shown from 1 although the record is
    // given only its upper end, 50.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.mid(5, 4), (QStringList{QStringLiteral("バーコード本数 ---> 3"),
                                            QStringLiteral("バーコード系統方式 ---> 連番式"),
                                            QStringLiteral("設定可能な系統範囲 ---> 1 ～ 50"),
                                            QStringLiteral("停留所認識範囲 ---> 2 ～ 40")}));
}

}  // namespace
