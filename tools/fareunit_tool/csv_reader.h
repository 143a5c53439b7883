#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

// A small reader and writer of comma-separated text: fields are separated by commas and lines by
// LF or CR LF; a field that starts with a double quote runs to the matching closing quote and may
// hold commas, line breaks and doubled quotes ("" stands for one ").

struct CsvField {
    QString text;
    int column = 0;  // the character on its line where the field starts, from 1
};

struct CsvRow {
    int line = 0;  // the line where the row starts, from 1
    std::vector<CsvField> fields;
};

struct CsvError {
    int line = 0;
    int column = 0;  // character on the line, from 1
    QString message;
};

struct CsvTable {
    std::vector<CsvRow> rows;  // empty lines give no row
    std::optional<CsvError> error;
};

// Reads every row of the text; ends at the first malformed field with its line and column.
CsvTable readCsv(QStringView text);

// Hands each row to the visitor as soon as it is read, so that a large file is never held as a
// table; a visitor that returns false ends the reading there. Ends at the first malformed field.
std::optional<CsvError> forEachCsvRow(QStringView text, const std::function<bool(CsvRow&&)>& visit);

// The text of a UTF-8 file, a leading byte order mark dropped; nothing when a byte is not UTF-8,
// and then badLine holds the line it is on, from 1.
std::optional<QString> decodeUtf8Text(QByteArrayView bytes, int& badLine);

// The field as a CSV line holds it: quoted when it has a comma, a quote, a line break or spaces
// at either end, as it stands otherwise.
QString csvField(const QString& text);
