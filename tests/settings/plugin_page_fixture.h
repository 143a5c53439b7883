#pragma once

// The preview page of the options dialog over real plug-in files: the dialog loaded, the console
// it fills (the company list and the preview's size), and the plug-in picker answering as the test
// says.

#include <gtest/gtest.h>
#include <QComboBox>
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
#include "preview/preview_console.h"
#include "settings/frm_option.h"
#include "tests/support/fakes.h"
#include "tests/support/picker_fake.h"

class FakeConsole : public PreviewConsole {
public:
    QComboBox* companyList() override { return &Combo1; }
    void setPreviewSize(QSize pixels) override { previewSize = pixels; }
    QComboBox Combo1;
    QSize previewSize{220, 93};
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
        dialog.setPreviewConsole(&console);
        store.setValue(ids::chkUseSeiriPrev, 1);
    }
    // Chooses the file in the picker and clicks "...".
    void choose(const QString& path) {
        library.path = cp932::encode(path);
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
    frmOption dialog{store};
    FakeConsole console;
    QTemporaryDir folder;
};
