#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

// What a route fare file holds that the simulator refuses (an error) or passes over (a warning).
struct RouteFinding {
    enum class Severity { Error, Warning };
    Severity severity = Severity::Error;
    int record = 0;        // the stop record, from 1; 0 for the count
    qsizetype offset = 0;  // the byte where the record, or the field cut short, starts
    QString message;
};

// Every problem of the file, in file order.
std::vector<RouteFinding> checkRouteFile(QByteArrayView bytes);

// True when none of the findings stops the simulator from loading the file.
bool routeLoads(const std::vector<RouteFinding>& findings);

// One finding as a line of the tool's output, without a line break.
QString findingText(const RouteFinding& finding);
