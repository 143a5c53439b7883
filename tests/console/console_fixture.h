#pragma once

#include <vector>

#include "console/frm_ctl.h"
#include "panel/backlight_switch.h"
#include "preview/loaded_plugin.h"
#include "tests/console/console_doubles.h"
#include "tests/route/route_fixture.h"

// The console over a fake panel, the options in memory and a fare folder of its own; every call
// that leaves the console is recorded. Speech is available.
class ConsoleTest : public ::testing::Test, protected FareFolder {
protected:
    ConsoleTest() {
        options.setText(ids::Text2_0, folder.path());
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
    std::vector<PlayedSound> sounds;
    std::vector<QString> tapeLoads;
    RecordingSounds soundPlayer{sounds};
    RecordingTape announcements{tapeLoads, log};
    FakeVoice voice;
    FakeOptionsDialog optionsDialog;
    BacklightSwitch backlight{options, recorder};
    frmCtl console{recorder, options, backlight, plugin,
                   ConsoleServices{soundPlayer, announcements, voice, optionsDialog}};
};
