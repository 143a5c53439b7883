#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "tools/fareunit_tool/route_csv.h"
#include "tools/fareunit_tool/tool_command.h"

// What route build and tape build read: the file -o names, the encoding --encoding names and the
// CSV's bytes (standard input for "-"), with the CSV's name as messages show it.
struct CsvBuildInput {
    QString output;
    QString shown;
    CsvEncoding encoding = CsvEncoding::Auto;
    QByteArray bytes;
};

// The input of a build command, or nothing after saying what is wrong (exit status 2).
std::optional<CsvBuildInput> readCsvBuildInput(const Invocation& call);

// Says how the CSV was read: the note that it was read as code page 932, or the problem that
// stopped it. True when there was no problem.
bool reportCsvRead(const Invocation& call, const CsvBuildInput& input, const DecodedCsv& decoded,
                   const std::optional<RouteCsvProblem>& problem);
