#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "sound/sound_device.h"

class FareUnitApp;
class Form1;

// A sound the simulator played: which file (or samples made in memory) on which channel alias,
// and when on the unit's virtual clock.
struct PlayedSound {
    double atMs = 0;
    QString alias;
    QString path;                       // empty for samples made in memory
    std::vector<std::int16_t> samples;  // interleaved, for samples made in memory
    int sampleRate = 0, channels = 0;
};

// The simulator itself, without a display: the real windows made offscreen, the settings file
// read as at a start, and a route loaded and stepped through the console's own commands. Nothing
// waits (the lamp test's three seconds pass at once) and nothing is heard: the sounds the unit
// plays are kept, with the time of the unit's own clock, for a recording to mix.
class HeadlessUnit {
public:
    // Starts over the settings file (empty: the first start's defaults, no file at all).
    explicit HeadlessUnit(const QString& settingsPath);
    ~HeadlessUnit();

    // Loads the route file from section 1 as "リセット" does: the file's folder is the fare
    // folder and its name the route number. Returns the message the simulator showed when it
    // refused the route, or nothing when it loaded.
    std::optional<QString> loadRoute(const QString& routePath);
    // Loads the bytes of a route file (read from standard input) as route 0.
    std::optional<QString> loadRouteBytes(const QByteArray& bytes);
    // Stops of the route loaded (the file's count).
    int stopCount() const;
    // The stop shown now, 1 to stopCount().
    int currentStop() const;
    // One "データ送り": false at the route's end.
    bool stepNext();
    // Steps forward to stop k (from stop 1 it steps k - 1 times); false when it cannot be reached.
    bool stepTo(int k);

    // One "送り" of the route's announcement tape, as the console's button: the sound before
    // the announcement, the text spoken, and the data step its flag asks for. The speech is made
    // on a thread of its own; its samples are waited for up to waitMs (real time), and kept at
    // the time of the press. False when the tape cannot be stepped (no announcement file, no
    // speech, or its last entry passed).
    bool tapeNext(int waitMs);
    // Whether the speech of the last tapeNext came within its wait.
    bool spoke() const { return spoke_; }

    // The panel as the window shows it now, each pixel scale x scale.
    QImage panelImage(int scale = 1) const;
    // What fare cell i (1 to 23) shows now, as drawn over its unlit "8"s.
    QString cellText(int cell) const;
    // The stop name of record k, as the route file holds it.
    QString stopName(int k) const;
    // The fare under ticket number t at record k, as the file holds it.
    std::int16_t fare(int k, int ticket) const;

    // Moves the virtual clock on: the stop name's scroll advances by that time.
    void advance(double ms);
    double clockMs() const { return clockMs_; }
    // The sounds played so far; taken, the list starts empty again.
    std::vector<PlayedSound> takeSounds();
    // The messages the simulator showed since the last call (a refused route, a picture).
    QStringList takeMessages();

    Form1& panel();

private:
    struct Seams;
    std::unique_ptr<Seams> seams_;
    std::unique_ptr<FareUnitApp> app_;
    double clockMs_ = 0;
    bool spoke_ = false;
};
