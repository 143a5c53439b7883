// Feeds arbitrary bytes to fareunit-tool's readers of a spreadsheet's CSV (the route and the
// announcement tape, in either encoding) and of a settings file. Whatever the bytes, each must
// stay inside them (the sanitizers watch) and either refuse them or give what writes back to the
// same records.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "route/route_file.h"
#include "tools/fareunit_tool/route_csv.h"
#include "tools/fareunit_tool/settings_dump.h"
#include "tools/fareunit_tool/tape_csv.h"

namespace {

void route(QByteArrayView bytes) {
    const RouteCsv read = routeFromCsv(bytes);
    if (read.problem) {
        if (!read.stops.empty()) std::abort();
        return;
    }
    if (read.stops.size() > static_cast<std::size_t>(StopTable::kCapacity)) std::abort();
    // Dumped in either layout and built again, the stops are the same.
    for (const RouteCsvLayout layout : {RouteCsvLayout{}, RouteCsvLayout{true, true}}) {
        const RouteCsv again = routeFromCsv(routeToCsv(read.stops, layout));
        if (again.problem || again.stops != read.stops) std::abort();
    }
    if (read.stops.size() >= 2 && readRouteFile(encodeRouteFile(read.stops)).records != read.stops)
        std::abort();
}

void tape(QByteArrayView bytes) {
    const TapeCsv read = tapeFromCsv(bytes);
    if (read.problem) {
        if (!read.entries.empty()) std::abort();
        return;
    }
    if (read.entries.empty()) return;
    // The file the simulator reads holds the same entries, and so does its dump built again.
    const TapeFileContents file = readTapeFile(encodeTapeFile(read.entries));
    if (file.error != TapeFileError::None || file.entries != read.entries) std::abort();
    const TapeCsv again = tapeFromCsv(tapeToCsv(file.entries, true));
    if (again.problem || again.entries != read.entries) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    route(bytes);
    tape(bytes);
    const SettingsDump dump = dumpSettings(bytes);
    if (dump.problem && !dump.warnings.isEmpty()) std::abort();
    return 0;
}
