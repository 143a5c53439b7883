#pragma once

#include <vector>

#include "console/frm_ctl.h"
#include "preview/loaded_plugin.h"
#include "tests/route/route_fixture.h"

// A call of the sound player.
struct PlayedSound {
    QString file, channel;
    bool synchronous;
    bool operator==(const PlayedSound&) const = default;
};

// The console over a fake panel, the real options dialog and a fare folder of its own; every
// call that leaves the console is recorded.
class ConsoleTest : public ::testing::Test, protected FareFolder {
protected:
    ConsoleTest() {
        options.setText(ids::Text2_0, folder.path());
        console.services.playSoundFile = [this](const QString& f, const QString& c, bool s, int) {
            sounds.push_back({f, c, s});
        };
        console.services.initSpeech = [] { return true; };
        console.services.loadTape = [this](const QString& f, const QString& r) {
            tapeLoads.push_back(f + u'|' + r);
            return true;
        };
        console.services.currentStepFlag = [this] { return stepFlag; };
        console.services.tapeNext = [this] { log.push_back(QStringLiteral("tape next")); };
        console.services.tapeBack = [this] { log.push_back(QStringLiteral("tape back")); };
        console.Load();
    }

    // Types on the keypad: "R12" chooses 系統 and types 1 2, "S3" chooses 区間 and types 3.
    void type(const QString& keys) {
        for (QChar k : keys) {
            if (k == u'R')
                console.CommandButton1_Click(10);
            else if (k == u'S')
                console.CommandButton1_Click(11);
            else
                console.CommandButton1_Click(k.unicode() - u'0');
        }
    }
    // Loads a route from the keypad.
    void load(const QString& route, const QString& section) {
        type(QStringLiteral("R") + route + QStringLiteral("S") + section);
        sounds.clear();
        log.clear();
        console.LoadRoute(1);
    }
    int cell(int i) { return panel.Degit(i)->Value().toInt(); }
    QString shownName() { return panel.ChimeiCtl()->text(); }

    RecordingMessageBoxes boxes;
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(7, 30, 15))};
    std::vector<QString> log;
    LoggingWaits waitsLog{log};
    FakePanel panel;
    OptionsStore options;
    RecordingPanel recorder{panel, log};
    LoadedPlugin plugin;
    frmCtl console{recorder, options, plugin};
    std::vector<PlayedSound> sounds;
    std::vector<QString> tapeLoads;
    std::int16_t stepFlag = 0;
};
