#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "options/options_store.h"
#include "panel/panel_window.h"
#include "route/frm_ctl.h"
#include "route/panel_writer.h"
#include "route/route_file.h"
#include "tests/support/fakes.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A panel window with real cells and a real stop-name display, and no picture.
class FakePanel : public QWidget, public PanelWindow {
public:
    FakePanel() {
        for (int i = 0; i <= kFareCellCount; ++i) cells[i] = new Kv_Degit(this);
        cells[0]->hide();
        for (auto*& c : clock) {
            c = new Kv_Degit(this);
            c->hide();
        }
        display = new ChimeiCtl_DX(this);
        timer = new QTimer(this);
    }
    QWidget* window() override { return this; }
    Kv_Degit* Degit(int index) override { return cells[index]; }
    Kv_Degit* TimeDegit(int index) override { return clock[index]; }
    QLabel* lblSeiriNum(int) override { return nullptr; }
    ChimeiCtl_DX* ChimeiCtl() override { return display; }
    QTimer* Timer1() override { return timer; }
    QPixmap& imgRes(int index) override { return pictures[index]; }
    void setPicture(const QPixmap&) override {}
    QPixmap picture() const override { return {}; }

    std::array<Kv_Degit*, 24> cells{};
    std::array<Kv_Degit*, 2> clock{};
    ChimeiCtl_DX* display = nullptr;
    QTimer* timer = nullptr;
    std::array<QPixmap, 3> pictures;
};

// Writes onto the panel as usual and notes every write, in order: "cell 3 = 420",
// "lamp 1", "blank 1", "mode 0", "name 駅前", and "sleep 3000" from the waits.
class RecordingWriter : public PanelWriter {
public:
    RecordingWriter(PanelWindow& panel, std::vector<QString>& log)
        : PanelWriter(panel), log_(log) {}
    void setCellValue(int cell, const QVariant& value) override {
        log_.push_back(QStringLiteral("cell %1 = %2").arg(cell).arg(value.toString()));
        PanelWriter::setCellValue(cell, value);
    }
    void resetCell(int cell, bool lit) override {
        log_.push_back(QStringLiteral("%1 %2").arg(lit ? "lamp" : "blank").arg(cell));
        PanelWriter::resetCell(cell, lit);
    }
    void setTsugiwaMode(std::int16_t mode) override {
        log_.push_back(QStringLiteral("mode %1").arg(mode));
        PanelWriter::setTsugiwaMode(mode);
    }
    void setChimei(const QString& text) override {
        log_.push_back(QStringLiteral("name ") + text);
        PanelWriter::setChimei(text);
    }

private:
    std::vector<QString>& log_;
};

// A call of the sound player.
struct PlayedSound {
    QString file, channel;
    bool synchronous;
    bool operator==(const PlayedSound&) const = default;
};

// Records the sleeps into the panel log, so their place among the writes shows.
class LoggingWaits : public Waits {
public:
    ScopedReplacement<WaitsSeam> installed_{this};
    explicit LoggingWaits(std::vector<QString>& log) : log_(log) {}
    void sleep(int ms) override { log_.push_back(QStringLiteral("sleep %1").arg(ms)); }
    void doEvents() override {}

private:
    std::vector<QString>& log_;
};

// A stop of a sample route: fares 10 * (i + stop) under ticket number i.
inline StopRecord sampleStop(const QString& name, int stop) {
    StopRecord r;
    r.StopName = name;
    r.TicketNumber = static_cast<std::int16_t>(stop);
    for (int i = 1; i <= 150; ++i)
        r.values[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(10 * (i + stop));
    return r;
}

inline std::vector<StopRecord> sampleRoute(int count) {
    std::vector<StopRecord> stops;
    for (int k = 1; k <= count; ++k)
        stops.push_back(sampleStop(QStringLiteral("停留所%1").arg(k), k));
    return stops;
}

// The console over a fake panel, the real options dialog and a fare folder of its own; every
// call that leaves the console is recorded.
class ConsoleTest : public ::testing::Test {
protected:
    ConsoleTest() {
        options.setText(opt("Text2(0)"), folder.path());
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
        console.setPanelWriter(std::make_unique<RecordingWriter>(panel, log));
        console.Load();
    }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeRoute(const QString& number, const std::vector<StopRecord>& stops) {
        writeFile(number + QStringLiteral(".hy3"), encodeRouteFile(stops));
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

    QTemporaryDir folder;
    RecordingMessageBoxes boxes;
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(7, 30, 15))};
    std::vector<QString> log;
    LoggingWaits waitsLog{log};
    FakePanel panel;
    OptionsStore options;
    frmCtl console{panel, options};
    std::vector<PlayedSound> sounds;
    std::vector<QString> tapeLoads;
    std::int16_t stepFlag = 0;
};
