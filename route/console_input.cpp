/*
 * Holds the console logic that needs no widget: applying a keypad key to the typed digits,
 * choosing the option that names a step's sound, and composing the version text. Each works only
 * on what it is handed, and the caller applies the result.
 */
#include "route/console_input.h"

#include "platform/option_values.h"
#include "route/stop_table.h"

void applyKeypadKey(KeypadEntry& entry, int index) {
    if (index == kRouteKey) {
        entry.KeyEntryTarget = -1;
        entry.route.clear();
    } else if (index == kSectionKey) {
        entry.KeyEntryTarget = 0;
        entry.section.clear();
    } else if (index >= 0 && index <= 9) {
        const bool route = entry.KeyEntryTarget == -1;
        QString& target = route ? entry.route : entry.section;
        // A full entry ignores further digits; its route or section key must clear it first.
        if (target.size() != (route ? kRouteDigits : kSectionDigits)) target += QChar(u'0' + index);
    }
}

std::string_view stepSoundControl(const OptionValues& options, const StopRecord& stop) {
    if (options.option("Option2(0)") == -1) return "txtSelectSound(7)";
    // List index 0 means value column 1, so an index of -1 gives column 0 and ends in an empty
    // name.
    const int column = options.option("Combo1") + 1;
    if (column < 1 || column > 150) return {};
    switch (stop.Values(column)) {
        case 1:
            return "txtSelectSound(8)";
        case 2:
            return "txtSelectSound(9)";
        case 3:
            return "txtSelectSound(10)";
        default:
            return {};
    }
}

QString versionText(const QString& executableName, int year) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("機種：") + executableName + crlf +
           QStringLiteral("バージョン：%1.%2.%3  ServiceRelease 1")
               .arg(FAREUNIT_VERSION_MAJOR)
               .arg(FAREUNIT_VERSION_MINOR)
               .arg(FAREUNIT_VERSION_PATCH) +
           crlf + crlf + QStringLiteral("路線バス運賃表示器シミュレーター fareunit") + crlf +
           QStringLiteral("Copyright (C) fareunit 開発チーム %1").arg(year) + crlf;
}
