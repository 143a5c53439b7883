/*
 * Builds a file's cache key from its path, size and modification time on disk.
 */
#include "sound/sound_file_cache.h"

#include <QDateTime>
#include <QFileInfo>

SoundFileKey soundFileKey(const QString& path) {
    const QFileInfo info(path);
    return {info.absoluteFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch()};
}
