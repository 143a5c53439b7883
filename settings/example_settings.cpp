#include "settings/example_settings.h"
#include "options/option_ids.h"

#include <QDate>
#include <QDir>

namespace {

// Where the two windows open, in twips (15 to a pixel): the panel at the top-left corner, the
// control panel below it, both on a screen of 1024 x 600 pixels.
constexpr std::int32_t kPanelLeft = 0;
constexpr std::int32_t kPanelTop = 0;
constexpr std::int32_t kConsoleLeft = 15 * 8;
constexpr std::int32_t kConsoleTop = 15 * 300;

// The scroll sliders: the speed slider falls from 2000 (slow) to 1, the pause is in milliseconds.
constexpr std::int32_t kScrollSpeed = 150;
constexpr std::int32_t kScrollPause = 1500;

// An option button that is chosen holds -1 (True), the others 0.
constexpr std::int32_t kChosen = -1;

}  // namespace

QStringList exampleFiles(const QString& examplesFolder) {
    const QDir examples(QDir(examplesFolder).absolutePath());
    QStringList files;
    for (const char* name : {"routes", "sounds/chime.wav", "sounds/tune.mid", "plugins/full.4SP",
                             "pictures/on1-night.jpg", "pictures/on2-lit.jpg"})
        files << QDir::toNativeSeparators(examples.filePath(QLatin1String(name)));
    return files;
}

SettingsRecords exampleSettings(const QString& examplesFolder) {
    const QStringList files = exampleFiles(examplesFolder);
    const QString &routes = files[0], &chime = files[1], &tune = files[2], &plugin = files[3],
                  &nightPicture = files[4], &litPicture = files[5];

    SettingsRecords records;
    OptionRecords& o = records.options;
    // What a first start holds once start-up has set its defaults (the label colours included),
    // with today's date as the fixed ticket date.
    for (OptionId id : OptionId::all()) o.values[id.index()] = id.row().defaultValue;
    const auto set = [&o](OptionId id, std::int32_t value) { o.values[id.index()] = value; };
    const auto text = [&o](OptionId id, const QString& value) { o.texts[id.index()] = value; };

    text(ids::Text2_0, routes);
    text(ids::Text2_1, routes);
    text(ids::txtSelectSound_1, chime);
    text(ids::txtSelectSound_7, chime);
    // Used once the step sound is chosen by data column 30 (1, 2, 3).
    set(ids::Combo1, 29);
    text(ids::txtSelectSound_8, chime);
    text(ids::txtSelectSound_9, tune);
    text(ids::txtSelectSound_10, tune);
    // Shown once ticked: data column 31 in the last cell.
    set(ids::Combo4_4, 30);
    set(ids::Combo4_3, 22);
    set(ids::Combo3, 0);
    set(ids::Combo5, 0);
    // The built-in panel prints "次は" beside the dot line, so the line itself shows no prefix.
    set(ids::Combo6, 0);
    // Pictures set one by one: OFF keeps the built-in face, ON1 and ON2 show the lit faces.
    set(ids::Option3_0, 0);
    set(ids::Option3_1, kChosen);
    set(ids::Option3_3, 0);
    set(ids::Option3_2, kChosen);
    text(ids::txtSelectPanel_1, nightPicture);
    set(ids::Option3_4, 0);
    set(ids::Option3_5, kChosen);
    text(ids::txtSelectPanel_2, litPicture);
    set(ids::chkUseSeiriPrev, 1);
    text(ids::txtSeiriPlgDir, plugin);
    text(ids::Label10, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));

    records.controlPanel.scrollSpeed = kScrollSpeed;
    records.controlPanel.scrollWait = kScrollPause;
    records.controlPanel.left = kConsoleLeft;
    records.controlPanel.top = kConsoleTop;
    records.panelPosition.left = kPanelLeft;
    records.panelPosition.top = kPanelTop;
    return records;
}
