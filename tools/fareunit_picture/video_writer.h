#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Writes frames (and a sound track) through FFmpeg's libraries, the format by the file's
// extension: .mp4 H.264 with AAC sound, .webp and .apng animated pictures without sound.
class VideoWriter {
public:
    static constexpr int kSampleRate = 48000;  // the sound track: 16-bit stereo

    VideoWriter();
    ~VideoWriter();

    // Whether the file's extension names a format this writes, and whether it carries sound.
    static bool knownFormat(const QString& path);
    static bool carriesSound(const QString& path);

    // Opens the file for frames of that size at fps frames a second, in the format that the
    // extension of formatPath names; the error's text otherwise.
    std::optional<QString> open(const QString& path, const QString& formatPath, QSize size,
                                int fps);
    // The next frame; false (with error()) when it could not be written.
    bool addFrame(const QImage& frame);
    // The sound track's next samples (interleaved stereo at kSampleRate), given as the frames
    // go; ignored for a format without sound.
    bool addSound(const std::vector<std::int16_t>& stereo);
    // Ends the file.
    bool finish();
    QString error() const { return error_; }

private:
    // Encodes the sound given whole chunks at a time; last: the rest too, filled with silence.
    bool writeSound(bool last);

    struct Streams;
    std::unique_ptr<Streams> s_;
    QString error_;
};
