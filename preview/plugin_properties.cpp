/*
 * Turns a plug-in's information record into the lines of a property list. Five yes-or-no lines on
 * what can be printed come first, four on the barcode follow only when one is printed, and the
 * company switch closes the list, so the result has six or ten lines.
 */
#include "preview/plugin_properties.h"

namespace {

QString yesNo(bool yes) { return yes ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可"); }

}  // namespace

QStringList pluginPropertyLines(const VelkP4Res::PluginInfo& info) {
    namespace f = VelkP4Res::PluginField;
    QStringList lines{QStringLiteral("日付の印字 ") + yesNo(info[f::PrintsDate] == 1),
                      QStringLiteral("時刻の印字 ") + yesNo(info[f::PrintsTime] == 1),
                      QStringLiteral("系統番号の印字 ") + yesNo(info[f::PrintsRoute] == 1),
                      QStringLiteral("停名の印字 ") + yesNo(info[f::PrintsStopName] == 1),
                      QStringLiteral("バーコード印字 ") + yesNo(info[f::PrintsBarcode] == 1)};
    if (info[f::PrintsBarcode] == 1) {
        lines << QStringLiteral("バーコード本数 ---> ") + QString::number(info[f::BarcodeCount])
              << QStringLiteral("バーコード系統方式 ") +
                     (info[f::BarcodeScheme] == 1 ? QStringLiteral("---> 連番式")
                                                  : QStringLiteral("---> 系統番号＋往復フラグ"))
              << QStringLiteral("設定可能な系統範囲 ---> 1 ～ ") +
                     QString::number(info[f::MaxRoute])
              << QStringLiteral("停留所認識範囲 ---> ") + QString::number(info[f::StopRangeFirst]) +
                     QStringLiteral(" ～ ") + QString::number(info[f::StopRangeLast]);
    }
    // The print flags mean yes only at exactly 1, the company switch at 1 or more.
    lines << QStringLiteral("社名切り替え:") + yesNo(info[f::CompanySwitch] >= 1);
    return lines;
}
