#pragma once

// The preview page of the options dialog over real plug-in files: the dialog loaded, what the
// console takes from the plug-in loaded (the company list and the preview's size), and the
// plug-in picker answering as the test says.

#include <gtest/gtest.h>
#include <QDateTime>
#include <QListWidget>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>

#include "options/option_ids.h"
#include "options/options_store.h"
#include "platform/cp932.h"
#include "preview/loaded_plugin.h"
#include "settings/frm_option.h"
#include "tests/support/fakes.h"
#include "tests/support/picker_fake.h"

// The console's part of a plug-in, following it as the console does: the company names shown
// (dropped when asked, appended as each plug-in loads) and the preview's size.
class FakeConsole {
public:
    explicit FakeConsole(const LoadedPlugin& plugin) {
        QObject::connect(&plugin, &LoadedPlugin::changed, &context_, [this, &plugin] {
            previewSize = plugin.ticketSize();
            companies << plugin.companies();
        });
        QObject::connect(&plugin, &LoadedPlugin::companiesCleared, &context_,
                         [this] { companies.clear(); });
    }
    QStringList companies;
    QSize previewSize{220, 93};

private:
    QObject context_;
};

// The pickers, and the date picker answering as the test says.
class PluginPickers : public ScriptedPickers {
public:
    std::int32_t Call_dlg111(QWidget*, VelkP4Res::DateRecord& date) override {
        ++datePickers;
        if (!chosenDate) return 0;
        date = *chosenDate;
        return 1;
    }
    std::optional<VelkP4Res::DateRecord> chosenDate;
    int datePickers = 0;
};

class PluginPageFixture : public ::testing::Test {
protected:
    // Loads the dialog; the page's buttons work while the preview is in use.
    void openPage() {
        dialog.Load();
        store.setValue(ids::chkUseSeiriPrev, 1);
    }
    // Chooses the file in the picker and clicks "...".
    void choose(const QString& path) {
        library.path = path;
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
    QStringList properties() const {
        QStringList lines;
        for (int i = 0; i < dialog.List1()->count(); ++i) lines << dialog.List1()->item(i)->text();
        return lines;
    }

    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 30))};
    RecordingMessageBoxes boxes;
    PluginPickers library;
    OptionsStore store;
    LoadedPlugin loaded;
    frmOption dialog{store, loaded};
    FakeConsole console{loaded};
    QTemporaryDir folder;
};
