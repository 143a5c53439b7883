// Feeds arbitrary bytes to the settings file decoder, as a settings file left by another layout,
// cut short by a crash or damaged on disk would reach it at start. Whatever the bytes, it must
// stay inside them (the sanitizers watch), take no more than it was given, and a whole file it
// read must write back to a file that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "settings/settings_file.h"

namespace {

bool holdsUnwritableText(const SettingsRecords& records) {
    for (const QString& text : records.options.texts)
        if (text.contains(QChar::ReplacementCharacter)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DecodedSettings read = decodeSettings(bytes, SettingsRecords{});
    if (read.bytesRead < 0 || read.bytesRead > bytes.size()) std::abort();
    if (read.complete && read.bytesRead < kSettingsSizeWithoutTexts) std::abort();
    if (!read.complete) return 0;

    // Bytes that are no character of the code page read as U+FFFD, which cannot be written.
    if (holdsUnwritableText(read.records)) return 0;
    const QByteArray written = encodeSettings(read.records);
    const DecodedSettings again = decodeSettings(written, SettingsRecords{});
    if (!again.complete || again.bytesRead != written.size() || !(again.records == read.records))
        std::abort();
    return 0;
}
