#include "sound/mdl_snd_api.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/process_info.h"
#include "platform/waits.h"

namespace mdlSndAPI {
namespace {

const QStringList kChannels = {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"),
                               QStringLiteral("S4")};

QString trimSpaces(QString text) {
    while (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

}  // namespace

QString ChannelAlias(const QString& channel) { return processInfo().executableName() + channel; }

std::optional<SoundKind> SoundKindOf(const QString& path) {
    const QString ending = trimSpaces(path.right(3).toUpper());
    if (ending == QLatin1String("WAV")) return SoundKind::Wave;
    if (ending == QLatin1String("MID")) return SoundKind::Sequencer;
    return std::nullopt;
}

void PlaySoundFile(const QString& file, const QString& channel, bool synchronous, int pause) {
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    SoundDevice& device = soundDevice();
    const QString alias = ChannelAlias(channel);
    device.close(alias);
    const std::optional<SoundKind> kind = SoundKindOf(file);
    if (!kind) return;
    device.open(alias, file, *kind);
    if (synchronous) {
        device.play(alias, true);
        waits().sleep(pause);
    } else {
        device.stop(alias);
        device.play(alias, false);
        waits().sleep(0);
    }
}

void CloseSoundChannels() {
    SoundDevice& device = soundDevice();
    for (const QString& channel : kChannels) device.close(ChannelAlias(channel));
}

}  // namespace mdlSndAPI
