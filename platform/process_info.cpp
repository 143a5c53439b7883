#include "platform/process_info.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ProcessInfo::executableName() const {
    return QFileInfo(executablePath()).completeBaseName();
}

QString ProcessInfo::executableDir() const { return QFileInfo(executablePath()).absolutePath(); }

QString RunningProcessInfo::executablePath() const {
    return QCoreApplication::applicationFilePath();
}
