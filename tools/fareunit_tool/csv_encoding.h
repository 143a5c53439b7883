#pragma once

#include <QByteArrayView>
#include <QCommandLineOption>
#include <QString>
#include <optional>

#include "tools/fareunit_tool/tool_command.h"

// The character codes of the CSV files the tool reads. Spreadsheets write them either way:
// Japanese Excel saves "CSV" in code page 932 (Shift_JIS) and "CSV UTF-8" with a byte order mark;
// LibreOffice saves UTF-8, with or without the mark.
enum class CsvEncoding {
    Auto,   // UTF-8 when every byte is UTF-8 (or the file opens with the mark), else code page 932
    Utf8,   // UTF-8, a leading byte order mark dropped
    Cp932,  // code page 932 ("windows-31j", Shift_JIS as Windows writes it)
};

// The encoding an --encoding value names (utf-8, utf8, cp932, shift_jis, sjis, windows-31j,
// auto; any case), or nothing.
std::optional<CsvEncoding> csvEncodingNamed(const QString& name);

struct DecodedCsv {
    std::optional<QString> text;  // nothing when a byte is not of the encoding
    CsvEncoding used = CsvEncoding::Utf8;
    bool fellBack = false;  // Auto, and the bytes were not UTF-8: read as code page 932
    int badLine = 0;        // without text: the first line with a byte the encoding lacks, from 1
    QString problem;        // without text: the whole reason, naming the encodings tried
};

// The text of a CSV file's bytes in the encoding asked for.
DecodedCsv decodeCsv(QByteArrayView bytes, CsvEncoding wanted);

// The --encoding option of the commands that read a CSV.
QCommandLineOption csvEncodingOption();
// The encoding --encoding names (Auto without it), or nothing after saying that the name is not
// one.
std::optional<CsvEncoding> csvEncodingOf(const Invocation& call);
// The line that says a CSV was read as code page 932 because it is not UTF-8.
QString fallBackNote();
