// Feeds arbitrary bytes to the announcement file reader. Whatever the bytes, the reader must stay
// inside them (the sanitizers watch) and hand back either one entry per line or an error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sound/tape_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TapeFileContents read = readTapeFile(bytes);
    if (read.error != TapeFileError::None) {
        if (!read.entries.empty() || read.line < 0) std::abort();
        return 0;
    }
    if (read.entries.empty() || read.line != 0) std::abort();

    // Writing the entries back and reading them again gives the same entries.
    const TapeFileContents again = readTapeFile(encodeTapeFile(read.entries));
    if (again.error != TapeFileError::None || again.entries.size() != read.entries.size())
        std::abort();
    for (std::size_t k = 0; k < read.entries.size(); ++k) {
        const TapeEntry& a = read.entries[k];
        const TapeEntry& b = again.entries[k];
        if (a.StepFlag != b.StepFlag || a.SoundFlag != b.SoundFlag) std::abort();
        // Bytes that are no character of the code page read as U+FFFD, which cannot be written.
        if (!a.Text.contains(QChar::ReplacementCharacter) && a.Text != b.Text) std::abort();
    }
    return 0;
}
