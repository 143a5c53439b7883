// record: the panel stepping through a route as a video, with the sounds the unit plays.

#include "tools/fareunit_picture/picture_commands.h"

#ifndef FAREUNIT_RECORD

// In a build without FAREUNIT_RECORD the command reads no option and opens no route. It only
// reports what is needed and ends with kUsage.
int recordTrip(const Invocation& call) {
    call.io.error(
        {},
        QStringLiteral("この fareunit-picture は FFmpeg のライブラリなしで作られたので、録画で"
                       "きません。Debian では libavcodec-dev libavformat-dev libswscale-dev "
                       "libswresample-dev を入れて作り直してください（make test が入れます）。"));
    return kUsage;
}

#else

#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdio>

#include "tools/fareunit_picture/sound_track.h"
#include "tools/fareunit_picture/unit_opening.h"
#include "tools/fareunit_picture/video_writer.h"

namespace {

constexpr int kFramesPerSecond = kDisplayFramesPerSecond;
// The longest wait for a spoken announcement, which the speech engine makes on its thread.
constexpr int kSpeechWaitMs = 20000;

// A bar on the terminal's standard error, redrawn in place; nothing when it is no terminal or
// the command is quiet.
class ProgressBar {
public:
    // The terminal check is made once, here, so output sent to a file or a pipe gets no carriage
    // returns from the bar.
    ProgressBar(bool shown, int total) : shown_(shown && ::isatty(STDERR_FILENO)), total_(total) {}
    void show(int done) {
        // Cut down to a whole percent, and the bar is redrawn only when that number changes: 3840
        // frames give at most 101 redraws. A total of 0 counts as 100 % and avoids the division.
        const int percent = total_ > 0 ? 100 * done / total_ : 100;
        if (!shown_ || percent == last_) return;
        last_ = percent;
        // The bar is 30 characters wide: 50 % gives 15 marks and 15 blanks, so its length stays
        // the same at each redraw.
        const int filled = percent * 30 / 100;
        std::fprintf(stderr, "\rfareunit-tool: 録画中 [%s%s] %3d%% %d/%d コマ",
                     std::string(std::size_t(filled), '#').c_str(),
                     std::string(std::size_t(30 - filled), ' ').c_str(), percent, done, total_);
        // The last frame ends the line, so that later messages do not overwrite the finished bar.
        if (done == total_) std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    bool shown_;
    int total_;
    int last_ = -1;
};

// Reads --from or --to as a stop number within the loaded route. The fallback is returned as it is
// when the option is absent. An empty result means the error has already been reported, and the
// caller only has to leave.
std::optional<int> stopOption(const Invocation& call, const QString& name, int fallback,
                              int count) {
    if (!call.isSet(name)) return fallback;
    const std::optional<int> k = wholeNumber(call.value(name), 1, count);
    if (!k)
        call.io.error({}, QStringLiteral("--%1 は 1 から %2 の停留所の番号で指定してください。")
                              .arg(name)
                              .arg(count));
    return k;
}

}  // namespace

int recordTrip(const Invocation& call) {
    const std::optional<QString> output = outputOf(call);
    const std::optional<int> scale = scaleOf(call);
    if (!output || !scale) return kUsage;
    // Standard output is refused because the recording is made as a file beside its final name and
    // then renamed. The extension picks the format, so an unknown one ends here, before the route
    // is opened.
    if (*output == QStringLiteral("-") || !VideoWriter::knownFormat(*output)) {
        call.io.error(*output, QStringLiteral("拡張子で形式を選んでください: .mp4（音付き）、"
                                              ".webp、.apng。"));
        return kUsage;
    }
    const QFileInfo folder(QFileInfo(*output).absolutePath());
    if (!folder.isDir()) {
        call.io.error(*output, QStringLiteral("書き込めません（フォルダー %1 がありません）。")
                                   .arg(folder.absoluteFilePath()));
        return kUsage;
    }
    double hold = 8;
    if (call.isSet(QStringLiteral("hold"))) {
        bool ok = false;
        hold = call.value(QStringLiteral("hold")).toDouble(&ok);
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused too. The shortest hold is one frame, 1/48 s.
        if (!ok || !(hold >= 1.0 / kFramesPerSecond) || hold > 3600) {
            call.io.error(
                {}, QStringLiteral("--hold は 0 より大きく 3600 以下の秒数で指定してください。"));
            return kUsage;
        }
    }
    int status = kUsage;
    const std::unique_ptr<HeadlessUnit> unit = openUnitWithRoute(call, status);
    if (!unit) return status;
    const int count = unit->stopCount();
    // These two need the route's stop count as their upper limit, so they can only be read after
    // the route is loaded. Without them the whole route is recorded.
    const std::optional<int> from = stopOption(call, QStringLiteral("from"), 1, count);
    const std::optional<int> to = stopOption(call, QStringLiteral("to"), count, count);
    if (!from || !to) return kUsage;
    if (*from > *to) {
        call.io.error({}, QStringLiteral("--from は --to より前の停留所にしてください。"));
        return kUsage;
    }
    if (!unit->stepTo(*from)) {
        call.io.error(call.files.first(), QStringLiteral("停留所 %1 まで送れません。").arg(*from));
        return kProblem;
    }
    // The sounds of the route's load are not part of the trip.
    unit->takeSounds();

    // The video grows under this second name, so a failed recording leaves an older file at the
    // output path untouched. Both names share one folder, because a rename cannot cross file
    // systems.
    const QString partial = *output + QStringLiteral(".part");
    VideoWriter writer;
    if (const std::optional<QString> failed =
            writer.open(partial, *output, unit->panelImage(*scale).size(), kFramesPerSecond)) {
        call.io.error(*output, *failed + QStringLiteral("。"));
        QFile::remove(partial);
        return kUsage;
    }
    // Eight seconds give 384 frames for each stop. From stop 3 to stop 5 that makes three holds,
    // 1152 frames or 24 seconds.
    const int perStop = std::max(1, int(std::lround(hold * kFramesPerSecond)));
    const int total = perStop * (*to - *from + 1);
    ProgressBar progress(!call.io.quiet(), total);
    SoundTrack track;
    QStringList silent;
    int done = 0;
    bool ok = true;
    bool byTape = call.isSet(QStringLiteral("tape"));
    // One hold after another: by the tape, each begins with one 送り, until the display has
    // reached the last stop; otherwise with a data step.
    for (int hold = 0; ok; ++hold) {
        if (byTape) {
            // The first press is made even when the start stop is already the last one, so that
            // its announcement is recorded. Later the stop is checked before the next press.
            if (hold > 0 && unit->currentStop() >= *to) break;
            if (!unit->tapeNext(kSpeechWaitMs)) {
                // A tape that ends after some presses ends the recording. One that fails at the
                // very first press switches to data steps, and this first hold still shows the
                // panel without a step.
                if (hold > 0) break;
                call.io.warn(call.files.first(),
                             QStringLiteral("案内ファイルを送れないので（ファイルがないか、"
                                            "読み上げが使えない）、データ送りで進めます。"));
                byTape = false;
            } else if (!unit->spoke()) {
                call.io.warn(call.files.first(),
                             QStringLiteral("読み上げが間に合わなかったので、音声に入りません。"));
            }
        } else {
            // Hold 0 shows the start stop without stepping, and hold h shows stop from + h. From 3
            // to 5, holds 0, 1 and 2 are recorded and hold 3 ends the loop.
            if (*from + hold > *to) break;
            if (hold > 0) unit->stepNext();
        }
        // The sounds of the step must be on the track before the clock moves on, since the track
        // cannot go back to a time already taken. Each unreadable file is warned of once, however
        // often it is played.
        for (const PlayedSound& sound : unit->takeSounds())
            if (!track.add(sound) && !silent.contains(sound.path)) {
                silent << sound.path;
                call.io.warn(sound.path,
                             QStringLiteral("この音は読めないので、音声に入りません。"));
            }
        for (int f = 0; f < perStop && ok; ++f) {
            // The picture is taken before the clock moves, so the first frame of a hold shows the
            // panel right after the step. The sound then follows up to the new time, about 20.8 ms
            // per frame, which keeps both streams in step.
            ok = writer.addFrame(unit->panelImage(*scale));
            unit->advance(1000.0 / kFramesPerSecond);
            ok = ok && writer.addSound(track.takeUntil(unit->clockMs()));
            // The total assumes one hold for each stop. A tape may need more presses than that, so
            // the bar's count is held at the total.
            progress.show(std::min(++done, total));
        }
    }
    ok = ok && writer.finish();
    if (!ok) {
        call.io.error(*output, writer.error() + QStringLiteral("。"));
        QFile::remove(partial);
        return kUsage;
    }
    // rename(2) replaces an older recording in one step: there is never a moment without one.
    if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(*output).constData()) !=
        0) {
        call.io.error(*output, QStringLiteral("書き込めません。"));
        QFile::remove(partial);
        return kUsage;
    }
    // The stop count comes from what the display reached, because a tape may stop before the last
    // stop asked for. The seconds come from the frames really written.
    call.io.info(QStringLiteral("%1: %2 停留所、%3 コマ（%4 秒）\n")
                     .arg(*output)
                     .arg(unit->currentStop() - *from + 1)
                     .arg(done)
                     .arg(double(done) / kFramesPerSecond));
    return kDone;
}

#endif
