#include "sound/wav_header.h"

#include <cstdint>

#include "platform/le_codec.h"

namespace {

constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatIeeeFloat = 0x0003;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The sub-format GUID of an extensible format, after its first two bytes (the format tag):
// 0000xxxx-0000-0010-8000-00AA00389B71.
constexpr char kExtensibleGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
constexpr qsizetype kExtensibleGuidTailBytes = sizeof(kExtensibleGuidTail) - 1;

// Reads the fields of a "fmt " chunk into the header; false when the format is not one played.
bool readFormat(QByteArrayView chunk, WavHeader& header) {
    LeReader in(chunk);
    const auto tag = in.uint16();
    const auto channels = in.uint16();
    const auto rate = in.uint32();
    const auto byteRate = in.uint32();
    const auto blockAlign = in.uint16();
    const auto bits = in.uint16();
    if (!tag || !channels || !rate || !byteRate || !blockAlign || !bits) return false;
    std::uint16_t format = *tag;
    if (format == kFormatExtensible) {
        // cbSize, valid bits, channel mask, then the sub-format GUID.
        const auto extraBytes = in.uint16();
        if (!extraBytes || *extraBytes < 22 || !in.skip(2 + 4)) return false;
        const auto subFormat = in.uint16();
        const auto guidTail = in.bytes(kExtensibleGuidTailBytes);
        if (!subFormat || !guidTail ||
            *guidTail != QByteArrayView(kExtensibleGuidTail, kExtensibleGuidTailBytes))
            return false;
        format = *subFormat;
    }
    if (format == kFormatPcm) {
        if (*bits != 8 && *bits != 16 && *bits != 24 && *bits != 32) return false;
        header.format = WavSampleFormat::Pcm;
    } else if (format == kFormatIeeeFloat) {
        if (*bits != 32) return false;
        header.format = WavSampleFormat::IeeeFloat;
    } else {
        return false;
    }
    if (*channels < WavLimits::kMinChannels || *channels > WavLimits::kMaxChannels) return false;
    if (*rate < std::uint32_t{WavLimits::kMinSampleRate} ||
        *rate > std::uint32_t{WavLimits::kMaxSampleRate})
        return false;
    if (*blockAlign != *channels * (*bits / 8)) return false;
    header.channels = *channels;
    header.bitsPerSample = *bits;
    header.sampleRate = static_cast<int>(*rate);
    return true;
}

}  // namespace

std::optional<WavHeader> checkWavHeader(QByteArrayView file) {
    LeReader riff(file);
    if (riff.bytes(4) != QByteArrayView("RIFF")) return std::nullopt;
    const auto riffSize = riff.uint32();
    if (!riffSize || riff.bytes(4) != QByteArrayView("WAVE")) return std::nullopt;
    // The RIFF chunk holds "WAVE" and the chunks, and lies within the file.
    if (*riffSize < 4 || qint64{*riffSize} > qint64{file.size()} - 8) return std::nullopt;

    LeReader in(file.first(8 + static_cast<qsizetype>(*riffSize)));
    in.skip(12);
    WavHeader header;
    bool formatRead = false;
    while (in.remaining() > 0) {
        const auto id = in.bytes(4);
        const auto size = in.uint32();
        if (!id || !size || qint64{*size} > qint64{in.remaining()}) return std::nullopt;
        const auto body = in.bytes(static_cast<qsizetype>(*size));
        if (*id == QByteArrayView("fmt ")) {
            if (formatRead || !readFormat(*body, header)) return std::nullopt;
            formatRead = true;
        } else if (*id == QByteArrayView("data")) {
            if (!formatRead || *size < std::uint32_t(header.channels * header.bitsPerSample / 8))
                return std::nullopt;
            header.dataOffset = in.position() - static_cast<qsizetype>(*size);
            header.dataBytes = static_cast<qsizetype>(*size);
            return header;
        }
        // Chunks are padded to an even size; the pad of the last one may be missing.
        if (*size % 2 != 0 && in.remaining() > 0) in.skip(1);
    }
    return std::nullopt;
}

qint64 convertedWaveBytes(const WavHeader& header, const DeviceFormat& device) {
    const qint64 frameBytes = qint64{header.channels} * (header.bitsPerSample / 8);
    if (frameBytes <= 0 || header.sampleRate <= 0) return 0;
    // At most 2^32 frames times a rate of a few hundred thousand: well within 64 bits.
    const qint64 frames = header.dataBytes / frameBytes;
    const qint64 outFrames =
        (frames * device.sampleRate + header.sampleRate - 1) / header.sampleRate;
    return outFrames * device.channels * device.bytesPerSample;
}
