/*
 * Holds the console's input rules that need no window: what a keypad key does to the typed
 * numbers, which sound box a step uses, and the version box's text. The functions work on their
 * arguments and keep no state of their own.
 */
#include "console/console_input.h"
#include "options/option_ids.h"

#include "options/options_store.h"
#include "route/stop_table.h"
#include "sound/flag_sound.h"

void applyKeypadKey(KeypadEntry& entry, int index) {
    if (index == kRouteKey) {
        entry.KeyEntryTarget = -1;
        entry.route.clear();
    } else if (index == kSectionKey) {
        entry.KeyEntryTarget = 0;
        entry.section.clear();
    } else if (index >= 0 && index <= 9) {
        // The length limit goes with the target: with 12345 typed as the route a further digit is
        // ignored, while a section stops at three.
        const bool route = entry.KeyEntryTarget == -1;
        QString& target = route ? entry.route : entry.section;
        if (target.size() != (route ? kRouteDigits : kSectionDigits)) target += QChar(u'0' + index);
    }
}

std::optional<PathId> stepSoundControl(const OptionsStore& options, const StopRecord& stop) {
    // No column chosen (or none of the record's) gives no flag.
    const int column = options.value(ids::Combo1) + 1;
    const bool inRecord = column >= 1 && column <= StopRecord::kValueCount;
    return chosenSound(options, kStepSounds, inRecord ? stop.Values(column) : std::int16_t(0));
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
