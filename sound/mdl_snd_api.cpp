/*
 * Turns a file path and a channel into calls on the process-wide sound device. The channel's name,
 * prefixed with the executable's name, becomes the alias that open, play and close share, so
 * closing that alias ends whatever the channel held. The file's ending chooses how it opens.
 */
#include "sound/mdl_snd_api.h"

#include <QFileInfo>

#include "platform/process_info.h"
#include "platform/waits.h"

namespace mdlSndAPI {
namespace {

QString trimSpaces(QString text) {
    while (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

}  // namespace

QString DeviceAlias(const QString& name) { return processInfo().executableName() + name; }

QString ChannelAlias(SoundChannel channel) { return DeviceAlias(soundChannelName(channel)); }

std::optional<SoundKind> SoundKindOf(const QString& path) {
    const QString ending = trimSpaces(path.right(3).toUpper());
    if (ending == QLatin1String("WAV")) return SoundKind::Wave;
    if (ending == QLatin1String("MID")) return SoundKind::Sequencer;
    return std::nullopt;
}

void PlaySoundFile(const QString& file, SoundChannel channel, bool synchronous, int pause) {
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    SoundDevice& device = soundDevice();
    const QString alias = ChannelAlias(channel);
    // Closing comes before the ending is checked, so an existing file of another kind still
    // silences the channel, while an empty path or missing file leaves the old sound alone.
    device.close(alias);
    const std::optional<SoundKind> kind = SoundKindOf(file);
    if (!kind) return;
    device.open(alias, file, *kind);
    if (synchronous) {
        device.play(alias, true);
        // The pause applies only here, after the sound was waited for.
        waits().sleep(pause);
    } else {
        device.stop(alias);
        device.play(alias, false);
        waits().sleep(0);
    }
}

void CloseSoundChannels() {
    SoundDevice& device = soundDevice();
    for (SoundChannel channel : kSoundChannels) device.close(ChannelAlias(channel));
}

}  // namespace mdlSndAPI
