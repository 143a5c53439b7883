/*
 * Collects the options and bytes of a CSV build command before any parsing, and later reports how
 * decoding and parsing went.
 */
#include "tools/fareunit_tool/csv_build_input.h"

#include "tools/fareunit_tool/tool_commands.h"

std::optional<CsvBuildInput> readCsvBuildInput(const Invocation& call) {
    CsvBuildInput input;
    input.output = call.value(QStringLiteral("output"));
    if (input.output.isEmpty()) {
        call.io.error({}, QStringLiteral("書き出すファイルを -o で指定してください。"));
        return std::nullopt;
    }
    // The options are checked before the file is read, so a wrong one is reported without waiting
    // for standard input.
    const std::optional<CsvEncoding> encoding = csvEncodingOf(call);
    if (!encoding) return std::nullopt;
    input.encoding = *encoding;
    const QString& path = call.files.first();
    std::optional<QByteArray> bytes = call.io.read(path, kMaxDataFileBytes);
    if (!bytes) return std::nullopt;
    input.bytes = std::move(*bytes);
    input.shown = shownPath(path);
    return input;
}

bool reportCsvRead(const Invocation& call, const CsvBuildInput& input, const DecodedCsv& decoded,
                   const std::optional<RouteCsvProblem>& problem) {
    if (problem) {
        call.io.error(input.shown, csvProblemText(*problem));
        return false;
    }
    // The fallback is mentioned only for a CSV that was read without a problem.
    if (decoded.fellBack) call.io.note(input.shown, fallBackNote());
    return true;
}
