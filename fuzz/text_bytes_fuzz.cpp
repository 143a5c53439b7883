// Feeds arbitrary texts and byte positions to the byte-wise text functions of the resource
// library. The first four bytes are the 1-based start and the next four the count, both
// little-endian and signed; the rest is the text. Whatever they are, MidB_ASCII must stay inside
// the text and give exactly the bytes from the start, at most count of them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "reslib/velkp4res.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    std::uint32_t fields[2];
    for (int k = 0; k < 2; ++k)
        fields[k] = std::uint32_t{data[4 * k]} | std::uint32_t{data[4 * k + 1]} << 8 |
                    std::uint32_t{data[4 * k + 2]} << 16 | std::uint32_t{data[4 * k + 3]} << 24;
    const auto start = static_cast<std::int32_t>(fields[0]);
    const auto count = static_cast<std::int32_t>(fields[1]);
    const QByteArray text(reinterpret_cast<const char*>(data + 8),
                          static_cast<qsizetype>(size - 8));

    if (VelkP4Res::LenB_ASCII(text) != text.size()) std::abort();
    const QByteArray piece = VelkP4Res::MidB_ASCII(text, start, count);
    // The bytes expected, counted in 64 bits so that no sum can overflow.
    const std::int64_t from = std::int64_t{start} - 1;
    const std::int64_t to = std::min<std::int64_t>(from + count, text.size());
    const std::int64_t expected = (start < 1 || count <= 0 || from >= text.size()) ? 0 : to - from;
    if (piece.size() != expected) std::abort();
    if (expected > 0 && std::memcmp(piece.constData(), text.constData() + from,
                                    static_cast<std::size_t>(expected)) != 0)
        std::abort();
    return 0;
}
