// How long PlaySoundFile keeps the caller: a synchronous 0.5 s wave should hold it for the
// sound's length (at least 0.45 s), an asynchronous one should return at once, also the first
// play of a MIDI file, short or long and dense (under 5 ms), which should then start sounding
// within 100 ms.
// The first play opens the audio device (and the first MIDI file loads the soundfont) before the
// timings start.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>

#include "platform/seam.h"
#include "sound/mdl_snd_api.h"
#include "sound/mixer_sound_device.h"
#include "tools/sample_sounds/sample_sounds.h"

namespace {

QString writeSound(const QString& name, const QByteArray& bytes) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

QString halfSecondWave() {
    static const QString path =
        writeSound(QStringLiteral("half.wav"), sampleSounds::toneWave(500, 660.0));
    return path;
}

void BM_SynchronousHalfSecondWave(benchmark::State& state) {
    const QString path = halfSecondWave();
    for (auto _ : state) mdlSndAPI::PlaySoundFile(path, SoundChannel::Step, true, 0);
}
BENCHMARK(BM_SynchronousHalfSecondWave)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(8);

void BM_AsynchronousHalfSecondWave(benchmark::State& state) {
    const QString path = halfSecondWave();
    for (auto _ : state) mdlSndAPI::PlaySoundFile(path, SoundChannel::Keypad, false, 0);
    mdlSndAPI::CloseSoundChannels();
}
BENCHMARK(BM_AsynchronousHalfSecondWave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Asynchronous first plays: every iteration plays a MIDI file written for it alone, so nothing of
// it is cached or being rendered and PlaySoundFile must start a render of its own (the run fails
// when a play was served otherwise). The time measured is PlaySoundFile's; first_sound_ms counts
// from its call until a mixer buffer of the piece (1024 frames) has been rendered, which the next
// audio callback plays.
template <class MakeFile>
void firstPlays(benchmark::State& state, const QString& stem, MakeFile makeFile) {
    using Clock = std::chrono::steady_clock;
    auto& mixer = dynamic_cast<MixerSoundDevice&>(soundDevice());
    const QString alias = mdlSndAPI::ChannelAlias(SoundChannel::Announcement);
    constexpr std::size_t kOneBuffer = 1024 * 2 * 2;
    const int rendersBefore = mixer.midiRenderCount();
    int seed = 0;
    double firstSoundTotal = 0, firstSoundWorst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path =
            writeSound(stem + QString::number(seed) + QStringLiteral(".mid"), makeFile(seed));
        ++seed;
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        mdlSndAPI::PlaySoundFile(path, SoundChannel::Announcement, false, 0);
        state.PauseTiming();
        while (mixer.bytesReady(alias) < kOneBuffer &&
               Clock::now() - start < std::chrono::seconds(5))
            QThread::usleep(100);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        firstSoundTotal += ms;
        firstSoundWorst = std::max(firstSoundWorst, ms);
        state.ResumeTiming();
    }
    if (mixer.midiRenderCount() - rendersBefore != seed)
        state.SkipWithError("a play did not render its file: it was not a first play");
    state.counters["first_sound_ms"] = firstSoundTotal / static_cast<double>(state.iterations());
    state.counters["first_sound_worst_ms"] = firstSoundWorst;
    mdlSndAPI::CloseSoundChannels();
}

// The short tune of the examples, a new copy of it each time.
void BM_AsynchronousFirstPlayOfAMidiTune(benchmark::State& state) {
    firstPlays(state, QStringLiteral("tune"), [](int) { return sampleSounds::tuneMidi(); });
}
BENCHMARK(BM_AsynchronousFirstPlayOfAMidiTune)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);

// A run of two-minute pieces, eight instruments playing four-note chords every sixteenth, each
// seed another piece.
void BM_AsynchronousFirstPlayOfALongDenseMidi(benchmark::State& state) {
    firstPlays(state, QStringLiteral("dense"),
               [](int seed) { return sampleSounds::denseMidi(120, seed); });
}
BENCHMARK(BM_AsynchronousFirstPlayOfALongDenseMidi)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

// A key click after the idle close: the output is closed again before each iteration, then the
// click is played asynchronously. PlaySoundFile's own time is measured (the output opens on a
// thread of its own, not the caller's); reopen_ms counts from the call until the click has
// started on the open output. On SDL_AUDIODRIVER=pulseaudio this is the wait a sound server adds.
void BM_ClickAfterTheIdleClose(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto& mixer = dynamic_cast<MixerSoundDevice&>(soundDevice());
    const QString click =
        writeSound(QStringLiteral("click.wav"), sampleSounds::toneWave(50, 880.0));
    const QString alias = mdlSndAPI::ChannelAlias(SoundChannel::Keypad);
    mixer.setIdleCloseMs(50);
    const auto waitFor = [](const auto& done) {
        const Clock::time_point start = Clock::now();
        while (!done() && Clock::now() - start < std::chrono::seconds(10))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    };
    double total = 0, worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        waitFor([&] { return mixer.outputClosed(); });
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        mdlSndAPI::PlaySoundFile(click, SoundChannel::Keypad, false, 0);
        state.PauseTiming();
        waitFor([&] { return mixer.outputOpen(); });
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (mixer.mode(alias) != SoundMode::Playing) state.SkipWithError("the click did not play");
        total += ms;
        worst = std::max(worst, ms);
        state.ResumeTiming();
    }
    state.counters["reopen_ms"] = total / static_cast<double>(state.iterations());
    state.counters["reopen_worst_ms"] = worst;
    mixer.setIdleCloseMs(MixerSoundDevice::kIdleCloseMs);
    mdlSndAPI::CloseSoundChannels();
}
BENCHMARK(BM_ClickAfterTheIdleClose)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    // Headless unless a real driver was asked for; the dummy driver plays in real time.
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    // The mixer's device from its parts linked in, in place of the library the simulator loads:
    // the benchmarks time the device, and ask it what it rendered.
    MixerSoundDevice mixer;
    ScopedReplacement<SoundDeviceSeam> installed(&mixer);
    mdlSndAPI::PlaySoundFile(writeSound(QStringLiteral("warm.mid"), sampleSounds::tuneMidi()),
                             SoundChannel::Spare, false, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mdlSndAPI::CloseSoundChannels();
    return 0;
}
