/*
 * Measures and cuts text by bytes instead of characters, and names the operating system in CP932.
 */
#include "reslib/velkp4res.h"

#include <QOperatingSystemVersion>
#include <QString>
#include <QSysInfo>

#include "platform/cp932.h"

namespace VelkP4Res {

std::int32_t LenB_ASCII(const QByteArray& text) { return static_cast<std::int32_t>(text.size()); }

// A start below 1 or past the end, or a count below 1, gives an empty result. A count that is too
// long is cut: start 3 and count 10 on 5 bytes give the last 3.
QByteArray MidB_ASCII(const QByteArray& text, std::int32_t start, std::int32_t count) {
    if (start < 1 || count <= 0) return QByteArray();
    const qsizetype from = static_cast<qsizetype>(start) - 1;
    if (from >= text.size()) return QByteArray();
    return text.mid(from, qMin<qsizetype>(count, text.size() - from));
}

// Windows 6.0 gets a fixed name; other systems keep the name passed in.
QString osName(const QOperatingSystemVersion& version, const QString& prettyName) {
    if (version.type() == QOperatingSystemVersion::Windows && version.majorVersion() == 6 &&
        version.minorVersion() == 0)
        return QStringLiteral("Windows Vista");
    return prettyName;
}

QByteArray GetOsInfo() {
    return cp932::encode(osName(QOperatingSystemVersion::current(), QSysInfo::prettyProductName()));
}

}  // namespace VelkP4Res
