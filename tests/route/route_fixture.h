#pragma once

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "options/option_ids.h"
#include "options/options_store.h"
#include "panel/panel.h"
#include "panel/panel_window.h"
#include "route/route_file.h"
#include "route/route_session.h"
#include "tests/support/fake_panel.h"
#include "tests/support/fakes.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Writes onto a panel as usual and notes every write, in order. What a stop puts on the panel
// goes to the shared log, beside the sounds and waits: "cell 3 = 420", "lamp 1", "blank 1",
// "mode 0", "name 駅前" (and "sleep 3000" from the waits). What concerns the window as a whole
// goes to `window`: "scroll 5 1500", "clock on", "enabled 0", "caption ...", "numbering 4 1",
// "built-in picture 2".
class RecordingPanel : public Panel {
public:
    RecordingPanel(PanelWindow& panel, std::vector<QString>& log) : panel_(panel), log_(log) {}
    std::vector<QString> window;
    void setCellValue(int cell, const QVariant& value) override {
        note(QStringLiteral("cell %1 = %2").arg(cell).arg(value.toString()));
        panel_.setCellValue(cell, value);
    }
    void resetCell(int cell, bool lit) override {
        note(QStringLiteral("%1 %2").arg(lit ? "lamp" : "blank").arg(cell));
        panel_.resetCell(cell, lit);
    }
    CellFormat cellFormat(int cell) const override { return panel_.cellFormat(cell); }
    void setCellFormat(int cell, const CellFormat& f) override {
        window.push_back(QStringLiteral("format %1 = %2 %3 %4")
                             .arg(cell)
                             .arg(f.Shift)
                             .arg(f.ZeroMode)
                             .arg(f.FillZero));
        panel_.setCellFormat(cell, f);
    }
    void setCellColours(int cell, const DigitColours& c) override {
        window.push_back(QStringLiteral("colours %1").arg(cell));
        panel_.setCellColours(cell, c);
    }
    void setClockColours(int cell, const DigitColours& c) override {
        window.push_back(QStringLiteral("clock colours %1").arg(cell));
        panel_.setClockColours(cell, c);
    }
    void setDisplayProperty(DisplayProperty p, std::int32_t v) override {
        window.push_back(QStringLiteral("display %1 = %2").arg(static_cast<int>(p)).arg(v));
        panel_.setDisplayProperty(p, v);
    }
    std::int16_t tsugiwaMode() const override { return panel_.tsugiwaMode(); }
    void setTsugiwaMode(std::int16_t mode) override {
        note(QStringLiteral("mode %1").arg(mode));
        panel_.setTsugiwaMode(mode);
    }
    void setChimei(const QString& text) override {
        note(QStringLiteral("name ") + text);
        panel_.setChimei(text);
    }
    void setScroll(std::int16_t speed, std::int32_t pause) override {
        window.push_back(QStringLiteral("scroll %1 %2").arg(speed).arg(pause));
        panel_.setScroll(speed, pause);
    }
    void setClockRunning(bool running) override {
        window.push_back(running ? QStringLiteral("clock on") : QStringLiteral("clock off"));
        panel_.setClockRunning(running);
    }
    void setLabelsVisible(bool visible) override {
        window.push_back(QStringLiteral("labels %1").arg(visible));
        panel_.setLabelsVisible(visible);
    }
    void setLabelColour(std::int32_t bgr) override {
        window.push_back(QStringLiteral("label colour %1").arg(bgr, 6, 16, QLatin1Char('0')));
        panel_.setLabelColour(bgr);
    }
    void setNumberingStyle(std::int16_t style, std::int16_t leadingZero) override {
        window.push_back(QStringLiteral("numbering %1 %2").arg(style).arg(leadingZero));
        panel_.setNumberingStyle(style, leadingZero);
    }
    void setPicture(const QPixmap& picture) override {
        window.push_back(QStringLiteral("picture"));
        panel_.setPicture(picture);
    }
    void showBuiltInPicture(int mode) override {
        window.push_back(QStringLiteral("built-in picture %1").arg(mode));
        panel_.showBuiltInPicture(mode);
    }
    void setEnabled(bool enabled) override {
        window.push_back(QStringLiteral("enabled %1").arg(enabled));
        panel_.setEnabled(enabled);
    }
    void setCaption(const QString& caption) override {
        window.push_back(QStringLiteral("caption ") + caption);
        panel_.setCaption(caption);
    }

private:
    void note(const QString& what) { log_.push_back(what); }
    PanelWindow& panel_;
    std::vector<QString>& log_;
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

// A fare folder of its own, with route files written into it.
class FareFolder {
protected:
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeRoute(const QString& number, const std::vector<StopRecord>& stops) {
        writeFile(number + QStringLiteral(".hy3"), encodeRouteFile(stops));
    }
    QTemporaryDir folder;
};

// The route session over the options in memory and a recording panel: no dialog, no console.
class SessionTest : public ::testing::Test, protected FareFolder {
protected:
    SessionTest() { options.setText(ids::Text2_0, folder.path()); }

    // A load as "リセット" makes it, without the console's wait: the entry, the route file, the
    // route selection and the starting stop. The first failure ends it and is returned.
    RouteError load(const QString& route, const QString& section, bool lateNight = false) {
        session.enter(route, section);
        if (RouteError e = session.loadFile(withFolderSeparator(options.text(ids::Text2_0)));
            e != RouteError::None)
            return e;
        session.beginSelection();
        session.endSelection(clock.time);
        return session.refresh({lateNight});
    }
    int cell(int i) { return panel.Degit(i)->Value().toInt(); }
    QString shownName() { return panel.ChimeiCtl()->text(); }

    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(7, 30, 15))};
    std::vector<QString> log;
    FakePanel panel;
    OptionsStore options;
    RecordingPanel recorder{panel, log};
    RouteSession session{options, recorder};
};
