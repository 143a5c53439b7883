// How long PlaySoundFile keeps the caller: a synchronous 0.5 s wave should hold it for the
// sound's length (at least 0.45 s), an asynchronous one should return at once. The first play
// opens the audio device (and the first MIDI file loads the soundfont) before the timings start.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "sound/mdl_snd_api.h"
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
    for (auto _ : state) mdlSndAPI::PlaySoundFile(path, QStringLiteral("S2"), true, 0);
}
BENCHMARK(BM_SynchronousHalfSecondWave)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(8);

void BM_AsynchronousHalfSecondWave(benchmark::State& state) {
    const QString path = halfSecondWave();
    for (auto _ : state) mdlSndAPI::PlaySoundFile(path, QStringLiteral("S1"), false, 0);
    mdlSndAPI::CloseSoundChannels();
}
BENCHMARK(BM_AsynchronousHalfSecondWave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// An asynchronous MIDI sound played again and again: only the first play renders the file, the
// others reuse the rendered sound.
void BM_AsynchronousMidiTune(benchmark::State& state) {
    const QString path = writeSound(QStringLiteral("tune.mid"), sampleSounds::tuneMidi());
    for (auto _ : state) mdlSndAPI::PlaySoundFile(path, QStringLiteral("S3"), false, 0);
    mdlSndAPI::CloseSoundChannels();
}
BENCHMARK(BM_AsynchronousMidiTune)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Headless unless a real driver was asked for; the dummy driver plays in real time.
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    mdlSndAPI::PlaySoundFile(writeSound(QStringLiteral("warm.mid"), sampleSounds::tuneMidi()),
                             QStringLiteral("S4"), false, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mdlSndAPI::CloseSoundChannels();
    return 0;
}
