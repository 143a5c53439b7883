// The first sound of a fresh process, as the simulator plays it: the mixer library (given by its
// path) is loaded on a worker as the simulator does once both its windows are painted, the time a
// user takes to the first key passes (WAIT_MS, 500), then a key click (a 50 ms wave) is played
// asynchronously. The time from that call until the mixer reports the channel playing is printed
// in milliseconds. With --no-preload the library loads at the play, as it did before.
//   first_sound LIBRARY_PATH [--no-preload] [--breakdown]
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstdio>

#include "platform/seam.h"
#include "sound/loaded_sound_device.h"
#include "sound/mdl_snd_api.h"
#include "tools/sample_sounds/sample_sounds.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) return 2;
    const bool preload = !args.contains(QStringLiteral("--no-preload"));
    const int waitMs =
        qEnvironmentVariableIntValue("WAIT_MS") > 0 ? qEnvironmentVariableIntValue("WAIT_MS") : 500;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("click.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(sampleSounds::toneWave(50, 880.0));
    file.close();

    LoadedSoundDevice device(args[1]);
    ScopedReplacement<SoundDeviceSeam> installed(&device);
    if (preload) device.preload();
    QThread::msleep(static_cast<unsigned long>(waitMs));

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // With --breakdown the device is made first and its making timed apart.
    double makingMs = 0;
    if (args.contains(QStringLiteral("--breakdown"))) {
        device.backend();
        makingMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    mdlSndAPI::PlaySoundFile(path, SoundChannel::Keypad, false, 0);
    const QString alias = mdlSndAPI::ChannelAlias(SoundChannel::Keypad);
    while (device.mode(alias) != SoundMode::Playing &&
           Clock::now() - start < std::chrono::seconds(5))
        QThread::usleep(20);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%.2f %.2f\n", ms, makingMs);
    mdlSndAPI::CloseSoundChannels();
    return 0;
}
