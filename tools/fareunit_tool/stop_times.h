#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

// The timetable of a route beside its fare file, NNtimes.csv (docs/fareunit-tool.md): UTF-8, the
// header "index,stop_id,stop_name,arrival_time,departure_time", then one row per stop in the
// route file's order, index from 1, times HH:MM:SS (hours may pass 23 for a trip after midnight).
struct StopTimes {
    // Each stop's time in seconds: its arrival, or its departure where the arrival is empty.
    std::vector<int> seconds;
    // What is wrong, with the line it is on (0 for the file as a whole).
    std::optional<QString> problem;
    int line = 0;
};

// Reads the file for a route of stopCount stops: one row per stop, times that never go back.
StopTimes readStopTimes(QByteArrayView bytes, int stopCount);

// "07:05:30" as seconds; hours from 0 to 99, minutes and seconds below 60.
std::optional<int> clockSeconds(const QString& text);
