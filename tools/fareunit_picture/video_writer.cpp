/*
 * Encodes pictures and 16-bit stereo sound into one media file through FFmpeg. A successful open
 * comes first, since the other steps use the encoders and the muxer it sets up in Streams.
 * addFrame converts a picture to the encoder's pixels, addSound queues samples until a chunk is
 * full, and both pass through Streams::encode, which moves finished packets to the muxer. finish
 * empties the queue and the encoders and writes the trailer, so nothing can be added after it.
 */
#include "tools/fareunit_picture/video_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// Lower case, so that "A.MP4" is taken as mp4.
QString suffixOf(const QString& path) { return QFileInfo(path).suffix().toLower(); }

QString avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

}  // namespace

// Owns the FFmpeg objects of one output file. Pointers start as null, so an open that stops
// halfway can still be torn down by the destructor.
struct VideoWriter::Streams {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    // The two streams belong to format and are freed with it.
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scale = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    SwrContext* convert = nullptr;
    // Timestamps of the next picture, counted in frames, and of the next sound chunk, counted in
    // samples; each matches its encoder's time base.
    std::int64_t nextFrame = 0;
    std::int64_t nextSample = 0;
    std::vector<std::int16_t> pending;  // sound not yet a whole chunk of the encoder
    QSize size;

    // The file is closed before format is freed because its handle is kept inside format. No
    // trailer is written here, so only finish completes a file.
    ~Streams() {
        swr_free(&convert);
        sws_freeContext(scale);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends the frame (null: the end) to the encoder and writes every packet it gives.
    int encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
        // Every call drains the encoder until it asks for more, so there is room for the next
        // frame when it is sent.
        int rc = avcodec_send_frame(codec, frame);
        if (rc < 0) return rc;
        for (;;) {
            rc = avcodec_receive_packet(codec, packet);
            // Both codes are a normal end: EAGAIN means the encoder wants more input, EOF that it
            // has been flushed.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return 0;
            if (rc < 0) return rc;
            // The muxer may choose another time base for the stream when the header is written.
            // From 1/30 to 1/15360, for example, timestamp 1 becomes 512.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves it blank, so the same packet
            // serves the next round. It orders packets across the streams by time, holding some
            // back until the other stream catches up.
            rc = av_interleaved_write_frame(format, packet);
            if (rc < 0) return rc;
        }
    }
};

VideoWriter::VideoWriter() = default;

// Defined here, where Streams is complete, because unique_ptr needs the full type to delete it.
VideoWriter::~VideoWriter() = default;

// Keep this list in step with open, where a suffix other than mp4 or webp is handled as apng.
bool VideoWriter::knownFormat(const QString& path) {
    const QString s = suffixOf(path);
    return s == QStringLiteral("mp4") || s == QStringLiteral("webp") || s == QStringLiteral("apng");
}

bool VideoWriter::carriesSound(const QString& path) {
    return suffixOf(path) == QStringLiteral("mp4");
}

std::optional<QString> VideoWriter::open(const QString& path, const QString& formatPath, QSize size,
                                         int fps) {
    // Replaces the state of an earlier open, whose objects are freed at this point.
    s_ = std::make_unique<Streams>();
    // The libraries' own notes stay out of the command's messages; errors come back as codes.
    av_log_set_level(AV_LOG_QUIET);
    const QString suffix = suffixOf(formatPath);
    const char* muxer = suffix == QStringLiteral("mp4")    ? "mp4"
                        : suffix == QStringLiteral("webp") ? "webp"
                                                           : "apng";
    const char* encoder = suffix == QStringLiteral("mp4")    ? "libx264"
                          : suffix == QStringLiteral("webp") ? "libwebp_anim"
                                                             : "apng";
    // The animated pictures keep every pixel (WebP lossless from BGRA, APNG as RGB).
    const AVPixelFormat pixels = suffix == QStringLiteral("mp4")    ? AV_PIX_FMT_YUV420P
                                 : suffix == QStringLiteral("webp") ? AV_PIX_FMT_BGRA
                                                                    : AV_PIX_FMT_RGB24;
    // H.264 in 4:2:0 takes even sizes only: the frame gets a black edge where it is odd.
    s_->size = pixels == AV_PIX_FMT_YUV420P
                   ? QSize((size.width() + 1) & ~1, (size.height() + 1) & ~1)
                   : size;
    // FFmpeg takes the name as bytes. The muxer is named explicitly, so path itself may have any
    // suffix.
    const QByteArray file = QFile::encodeName(path);
    int rc = avformat_alloc_output_context2(&s_->format, nullptr, muxer, file.constData());
    if (rc < 0) return QStringLiteral("形式 %1 で書けません（%2）").arg(suffix, avError(rc));
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec)
        return QStringLiteral("FFmpeg に %1 の符号器がありません")
            .arg(QString::fromLatin1(encoder));
    s_->video = avcodec_alloc_context3(codec);
    s_->video->width = s_->size.width();
    s_->video->height = s_->size.height();
    s_->video->pix_fmt = pixels;
    // One tick per frame, so a picture's timestamp is simply its number: at 30 fps, frame 45
    // stands at 1.5 seconds.
    s_->video->time_base = AVRational{1, fps};
    s_->video->framerate = AVRational{fps, 1};
    // Some containers keep the codec's setup data in their header instead of in the packets; the
    // encoder must know before it is opened.
    if (s_->format->oformat->flags & AVFMT_GLOBALHEADER)
        s_->video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (suffix == QStringLiteral("mp4")) {
        av_dict_set(&options, "preset", "medium", 0);
        av_dict_set(&options, "crf", "18", 0);
        // One thread: the same frames give the same file on any machine.
        av_dict_set(&options, "threads", "1", 0);
    } else if (suffix == QStringLiteral("webp")) {
        av_dict_set(&options, "lossless", "1", 0);
        av_dict_set(&options, "loop", "0", 0);
    }
    rc = avcodec_open2(s_->video, codec, &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed before the
    // result is checked, on failure too.
    av_dict_free(&options);
    if (rc < 0) return QStringLiteral("動画の符号器を開けません（%1）").arg(avError(rc));
    s_->videoStream = avformat_new_stream(s_->format, nullptr);
    s_->videoStream->time_base = s_->video->time_base;
    s_->videoStream->avg_frame_rate = AVRational{fps, 1};
    // Copied only after the encoder is open, since opening fills in the setup data that the header
    // needs.
    avcodec_parameters_from_context(s_->videoStream->codecpar, s_->video);

    if (carriesSound(formatPath)) {
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!aac) return QStringLiteral("FFmpeg に AAC の符号器がありません");
        s_->audio = avcodec_alloc_context3(aac);
        // Planar float, one plane per channel, whereas the samples arrive as interleaved 16-bit;
        // writeSound converts them.
        s_->audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        s_->audio->sample_rate = kSampleRate;
        s_->audio->bit_rate = 160000;
        av_channel_layout_default(&s_->audio->ch_layout, 2);
        s_->audio->time_base = AVRational{1, kSampleRate};
        if (s_->format->oformat->flags & AVFMT_GLOBALHEADER)
            s_->audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        rc = avcodec_open2(s_->audio, aac, nullptr);
        if (rc < 0) return QStringLiteral("音声の符号器を開けません（%1）").arg(avError(rc));
        s_->audioStream = avformat_new_stream(s_->format, nullptr);
        s_->audioStream->time_base = s_->audio->time_base;
        avcodec_parameters_from_context(s_->audioStream->codecpar, s_->audio);
    }

    // Muxers with this flag do their own file handling and must not be given an open file.
    if (!(s_->format->oformat->flags & AVFMT_NOFILE)) {
        rc = avio_open(&s_->format->pb, file.constData(), AVIO_FLAG_WRITE);
        if (rc < 0) return QStringLiteral("書き込めません（%1）").arg(avError(rc));
    }
    AVDictionary* muxOptions = nullptr;
    if (suffix == QStringLiteral("apng")) av_dict_set(&muxOptions, "plays", "0", 0);
    // Both streams must exist by now, as the header describes them; packets can be written only
    // after it.
    rc = avformat_write_header(s_->format, &muxOptions);
    av_dict_free(&muxOptions);
    if (rc < 0) return QStringLiteral("書き始められません（%1）").arg(avError(rc));

    // One picture buffer is set up here and used again for each frame.
    s_->picture = av_frame_alloc();
    s_->picture->format = pixels;
    s_->picture->width = s_->size.width();
    s_->picture->height = s_->size.height();
    av_frame_get_buffer(s_->picture, 0);
    s_->packet = av_packet_alloc();
    // Source and target sizes are equal, so only the pixel format changes.
    s_->scale =
        sws_getContext(s_->size.width(), s_->size.height(), AV_PIX_FMT_BGRA, s_->size.width(),
                       s_->size.height(), pixels, SWS_POINT, nullptr, nullptr, nullptr);
    return std::nullopt;
}

bool VideoWriter::addFrame(const QImage& frame) {
    // A 321 by 241 picture for mp4 lands on a 322 by 242 canvas, whose last column and row stay
    // black. For the other formats the canvas has the size given to open.
    QImage even(s_->size, QImage::Format_ARGB32);
    even.fill(Qt::black);
    {
        // The block ends the painter before the pixels of the image are read.
        QPainter painter(&even);
        painter.drawImage(0, 0, frame);
    }
    // The encoder may still hold the previous picture's buffer; in that case this gives the frame
    // a new one instead of overwriting it.
    av_frame_make_writable(s_->picture);
    const uint8_t* source[] = {even.constBits()};
    const int stride[] = {int(even.bytesPerLine())};
    sws_scale(s_->scale, source, stride, 0, s_->size.height(), s_->picture->data,
              s_->picture->linesize);
    s_->picture->pts = s_->nextFrame++;
    if (const int rc = s_->encode(s_->video, s_->videoStream, s_->picture); rc < 0) {
        error_ = QStringLiteral("コマを書けません（%1）").arg(avError(rc));
        return false;
    }
    return true;
}

bool VideoWriter::addSound(const std::vector<std::int16_t>& stereo) {
    if (!s_->audio) return true;
    // Samples are left and right in turn, so the queue holds two values for each sample frame.
    s_->pending.insert(s_->pending.end(), stereo.begin(), stereo.end());
    return writeSound(false);
}

bool VideoWriter::writeSound(bool last) {
    const int size = s_->audio->frame_size > 0 ? s_->audio->frame_size : 1024;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, 2);
    // Made once and kept for later calls. Rate and layout are the same on both sides, so n sample
    // frames in give n out.
    if (!s_->convert) {
        swr_alloc_set_opts2(&s_->convert, &layout, AV_SAMPLE_FMT_FLTP, kSampleRate, &layout,
                            AV_SAMPLE_FMT_S16, kSampleRate, 0, nullptr);
        swr_init(s_->convert);
    }
    AVFrame* chunk = av_frame_alloc();
    std::size_t used = 0;
    int rc = 0;
    while (rc >= 0) {
        const std::size_t left = (s_->pending.size() - used) / 2;
        // With chunks of 1024, 5000 queued values are 2500 sample frames: two chunks go out and
        // 452 frames wait. If last is set, they form a third chunk with 572 frames of silence.
        if (left == 0 || (!last && left < std::size_t(size))) break;
        const int n = int(std::min<std::size_t>(std::size_t(size), left));
        chunk->format = AV_SAMPLE_FMT_FLTP;
        chunk->sample_rate = kSampleRate;
        av_channel_layout_copy(&chunk->ch_layout, &layout);
        // The full chunk size is set even for a short last chunk, because the buffer is allocated
        // from it.
        chunk->nb_samples = size;
        av_frame_get_buffer(chunk, 0);
        const uint8_t* in[] = {reinterpret_cast<const uint8_t*>(s_->pending.data() + used)};
        swr_convert(s_->convert, chunk->data, n, in, n);
        // A last chunk is filled up with silence.
        for (int c = 0; c < 2; ++c)
            std::fill(reinterpret_cast<float*>(chunk->data[c]) + n,
                      reinterpret_cast<float*>(chunk->data[c]) + size, 0.0f);
        chunk->pts = s_->nextSample;
        s_->nextSample += size;
        used += std::size_t(2 * n);
        rc = s_->encode(s_->audio, s_->audioStream, chunk);
        // Releases this chunk's buffer so that the next round can allocate another; the encoder
        // keeps its own reference if it still needs the data.
        av_frame_unref(chunk);
    }
    av_frame_free(&chunk);
    // Removes only what was encoded; the remainder opens the next chunk.
    s_->pending.erase(s_->pending.begin(), s_->pending.begin() + std::ptrdiff_t(used));
    if (rc < 0) {
        error_ = QStringLiteral("音声を書けません（%1）").arg(avError(rc));
        return false;
    }
    return true;
}

bool VideoWriter::finish() {
    if (s_->audio && !writeSound(true)) return false;
    // A null frame makes the encoder give up the packets it has held back. Both encoders are
    // emptied before the trailer, which must follow the last packet.
    int rc = s_->encode(s_->video, s_->videoStream, nullptr);
    if (rc >= 0 && s_->audio) rc = s_->encode(s_->audio, s_->audioStream, nullptr);
    if (rc >= 0) rc = av_write_trailer(s_->format);
    if (rc < 0) {
        error_ = QStringLiteral("書き終えられません（%1）").arg(avError(rc));
        return false;
    }
    return true;
}
