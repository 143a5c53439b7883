#include "console/console_input.h"
#include "options/option_ids.h"

#include "options/options_store.h"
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
        if (target.size() != (route ? kRouteDigits : kSectionDigits)) target += QChar(u'0' + index);
    }
}

std::optional<OptionId> stepSoundControl(const OptionsStore& options, const StopRecord& stop) {
    if (options.selected(ids::Option2_0)) return ids::txtSelectSound_7;
    const int column = options.value(ids::Combo1) + 1;
    if (column < 1 || column > StopRecord::kValueCount) return std::nullopt;
    switch (stop.Values(column)) {
        case 1:
            return ids::txtSelectSound_8;
        case 2:
            return ids::txtSelectSound_9;
        case 3:
            return ids::txtSelectSound_10;
        default:
            return std::nullopt;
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
