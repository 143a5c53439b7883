/*
 * Collects the sounds the unit plays and mixes them into one stereo stream at a fixed rate. A
 * sound added becomes a voice with a start and an end counted in frames of the track, and its
 * samples come from a file or from memory. Taking the mix moves a mark forward that never goes
 * back, so a sound has to be added before the time it starts at has been taken. A new sound on a
 * channel alias cuts off the earlier one there, while voices on different aliases are summed.
 */
#include "tools/fareunit_picture/sound_track.h"

#include <QFile>
#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace {

// Everything of the file's first sound stream, as 16-bit stereo at the track's rate; empty when
// FFmpeg cannot read it.
std::vector<std::int16_t> decodeFile(const QString& path) {
    std::vector<std::int16_t> out;
    AVFormatContext* format = nullptr;
    // FFmpeg frees the context itself when the opening fails, so this return has nothing to clean
    // up.
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return out;
    const AVCodec* codec = nullptr;
    // FFmpeg chooses the stream and hands back its decoder in codec. A negative index, for a file
    // without sound or an unreadable one, leaves the decoder null and skips to the cleanup.
    const int stream = avformat_find_stream_info(format, nullptr) >= 0
                           ? av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0)
                           : -1;
    AVCodecContext* decoder = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    SwrContext* convert = nullptr;
    if (decoder && avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar) >= 0 &&
        avcodec_open2(decoder, codec, nullptr) >= 0) {
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, 2);
        // Some files give only the number of channels and not their order. The converter needs a
        // definite layout, so the usual one for that number is filled in.
        if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&decoder->ch_layout, decoder->ch_layout.nb_channels);
        swr_alloc_set_opts2(&convert, &stereo, AV_SAMPLE_FMT_S16, SoundTrack::kSampleRate,
                            &decoder->ch_layout, decoder->sample_fmt, decoder->sample_rate, 0,
                            nullptr);
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        const auto drain = [&] {
            // One packet may yield no frame or several, so frames are taken until the decoder has
            // no more.
            while (avcodec_receive_frame(decoder, frame) >= 0) {
                // This is an upper bound that includes what the converter still holds. The chunk
                // is made that large, and only the n frames really written, two samples each, are
                // kept.
                const int room = swr_get_out_samples(convert, frame->nb_samples);
                std::vector<std::int16_t> chunk(std::size_t(2 * std::max(room, 0)));
                uint8_t* dst[] = {reinterpret_cast<uint8_t*>(chunk.data())};
                const int n = swr_convert(convert, dst, room,
                                          const_cast<const uint8_t**>(frame->extended_data),
                                          frame->nb_samples);
                if (n > 0) out.insert(out.end(), chunk.begin(), chunk.begin() + 2 * n);
            }
        };
        if (convert && swr_init(convert) >= 0) {
            while (av_read_frame(format, packet) >= 0) {
                if (packet->stream_index == stream && avcodec_send_packet(decoder, packet) >= 0)
                    drain();
                // Done for packets of other streams too, since each read hands over a reference
                // that must be released.
                av_packet_unref(packet);
            }
            // A null packet tells the decoder that the input has ended, and the drain after it
            // fetches the frames it was holding back. Without it the end of a sound could be lost.
            avcodec_send_packet(decoder, nullptr);
            drain();
        }
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    // Every path after the opening comes through here; these calls accept a pointer that is still
    // null.
    swr_free(&convert);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return out;
}

// Samples made in memory (the spoken announcements), brought to the track's rate and to stereo.
std::vector<std::int16_t> convertSamples(const PlayedSound& sound) {
    std::vector<std::int16_t> out;
    const int channels = std::max(sound.channels, 1);
    const std::size_t frames = sound.samples.size() / std::size_t(channels);
    if (sound.sampleRate <= 0 || frames == 0) return out;
    // The length scales with the rates: a source at half the track's rate gives twice as many
    // frames, each source frame being used twice.
    const std::size_t outFrames =
        std::size_t(double(frames) * SoundTrack::kSampleRate / sound.sampleRate);
    out.reserve(2 * outFrames);
    for (std::size_t i = 0; i < outFrames; ++i) {
        // Takes the source frame at or before the wanted time, without interpolation. The limit
        // keeps a rounded position from running past the last frame.
        const std::size_t from = std::min(
            frames - 1, std::size_t(double(i) * sound.sampleRate / SoundTrack::kSampleRate));
        const std::int16_t left = sound.samples[from * std::size_t(channels)];
        // The comparison adds 0 for one channel, so mono goes to both sides, and 1 for more, which
        // takes the second channel. Further channels are left out.
        const std::int16_t right = sound.samples[from * std::size_t(channels) + (channels > 1)];
        out.push_back(left);
        out.push_back(right);
    }
    return out;
}

}  // namespace

std::shared_ptr<const std::vector<std::int16_t>> SoundTrack::decoded(const PlayedSound& sound) {
    // Samples made in memory have no path to be found by again, so they are converted at each call
    // and not kept in files_.
    if (sound.path.isEmpty())
        return std::make_shared<const std::vector<std::int16_t>>(convertSamples(sound));
    // A file is decoded once and its samples are shared by all voices that play it. An unreadable
    // file is remembered as empty, so it is not tried again.
    auto it = files_.find(sound.path);
    if (it == files_.end())
        it = files_
                 .emplace(sound.path,
                          std::make_shared<const std::vector<std::int16_t>>(decodeFile(sound.path)))
                 .first;
    return it->second;
}

bool SoundTrack::add(const PlayedSound& sound) {
    const auto samples = decoded(sound);
    const auto start = std::int64_t(sound.atMs * kSampleRate / 1000.0 + 0.5);
    // The channel's sound so far ends where the new one starts, heard or not.
    for (Voice& v : voices_)
        if (v.alias == sound.alias) v.end = std::min(v.end, start);
    // Checked only after the cut above, so that an unreadable sound still silences its channel.
    // False tells the caller that there is nothing to hear.
    if (samples->empty()) return false;
    // The samples are interleaved stereo, so half their number is the length in frames.
    voices_.push_back({sound.alias, samples, start, start + std::int64_t(samples->size() / 2)});
    return true;
}

std::vector<std::int16_t> SoundTrack::takeUntil(double ms) {
    // The time is absolute, not a length. Rounding the clock afresh at each call keeps the small
    // errors of single video frames from adding up.
    const auto until = std::int64_t(ms * kSampleRate / 1000.0 + 0.5);
    if (until <= taken_) return {};
    // Summed in 32 bits, because voices together can exceed 16: 30000 and 10000 make 40000, which
    // is limited to 32767 at the end instead of wrapping round.
    std::vector<std::int32_t> mix(std::size_t(2 * (until - taken_)), 0);
    for (const Voice& v : voices_) {
        // Only the part of the voice inside this stretch is added. For a voice that starts later
        // or has been cut off, from is not below to and the loop does nothing.
        const std::int64_t from = std::max(v.start, taken_), to = std::min(v.end, until);
        for (std::int64_t f = from; f < to; ++f)
            for (int c = 0; c < 2; ++c)
                mix[std::size_t(2 * (f - taken_) + c)] +=
                    (*v.samples)[std::size_t(2 * (f - v.start) + c)];
    }
    // Must follow the mixing, as a voice ending within this stretch was still needed for it.
    // Dropping it here keeps the list short on a long trip.
    std::erase_if(voices_, [until](const Voice& v) { return v.end <= until; });
    taken_ = until;
    std::vector<std::int16_t> out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(),
                   [](std::int32_t s) { return std::int16_t(std::clamp(s, -32768, 32767)); });
    return out;
}
