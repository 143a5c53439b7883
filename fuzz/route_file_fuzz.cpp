// Feeds arbitrary bytes to the route fare file reader. Whatever the bytes, the reader must stay
// inside them (the sanitizers watch) and hand back either a whole table or an error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "route/route_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RouteFileContents read = readRouteFile(bytes);
    if (read.error != RouteError::None) {
        if (!read.records.empty()) std::abort();
        return 0;
    }
    if (!read.count) std::abort();
    const int count = *read.count;
    const std::size_t expected = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (read.records.size() != expected || read.records.size() > StopTable::kCapacity) std::abort();

    // Writing the table back and reading it again keeps every number.
    const RouteFileContents again = readRouteFile(encodeRouteFile(read.records));
    if (again.error != RouteError::None || again.records.size() != read.records.size())
        std::abort();
    for (std::size_t k = 0; k < read.records.size(); ++k)
        if (again.records[k].TicketNumber != read.records[k].TicketNumber ||
            again.records[k].values != read.records[k].values)
            std::abort();
    return 0;
}
