/*
 * Loads a plug-in in steps: its information record is read first, and only when that succeeds are
 * the options page and, if one is given, the console filled from it. The record is read by the
 * positions in Field. The page and console steps can also be called on their own, with a path and
 * the record that readPluginInfo() filled for it.
 */
#include "preview/set_plgin.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/cp932.h"
#include "preview/preview_console.h"
#include "reslib/resource_library.h"

namespace {

// Fields of the plug-in information record.
enum Field {
    // Numbering starts at 1 and rises by one, which puts CompanySwitch at 13; inserting or moving
    // a name shifts the positions after it and would read the wrong fields.
    PreviewWidth = 1,
    PreviewHeight,
    CanPrintDate,
    CanPrintTime,
    CanPrintRoute,
    CanPrintStopName,
    CanPrintBarcode,
    BarcodeCount,
    MaxRoute,
    BarcodeScheme,
    StopRangeFirst,
    StopRangeLast,
    CompanySwitch,
};

QString yesNo(bool yes) { return yes ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可"); }

}  // namespace

QStringList pluginPropertyLines(const VelkP4Res::PluginInfo& info) {
    const auto f = [&info](Field field) { return info[static_cast<std::size_t>(field)]; };
    QStringList lines{QStringLiteral("日付の印字 ") + yesNo(f(CanPrintDate) == 1),
                      QStringLiteral("時刻の印字 ") + yesNo(f(CanPrintTime) == 1),
                      QStringLiteral("系統番号の印字 ") + yesNo(f(CanPrintRoute) == 1),
                      QStringLiteral("停名の印字 ") + yesNo(f(CanPrintStopName) == 1),
                      QStringLiteral("バーコード印字 ") + yesNo(f(CanPrintBarcode) == 1)};
    // The barcode's figures are listed only when the flag is exactly 1: ten lines with them, six
    // without.
    if (f(CanPrintBarcode) == 1) {
        lines << QStringLiteral("バーコード本数 ---> ") + QString::number(f(BarcodeCount))
              << QStringLiteral("バーコード系統方式 ") +
                     (f(BarcodeScheme) == 1 ? QStringLiteral("---> 連番式")
                                            : QStringLiteral("---> 系統番号＋往復フラグ"))
              << QStringLiteral("設定可能な系統範囲 ---> 1 ～ ") + QString::number(f(MaxRoute))
              << QStringLiteral("停留所認識範囲 ---> ") + QString::number(f(StopRangeFirst)) +
                     QStringLiteral(" ～ ") + QString::number(f(StopRangeLast));
    }
    lines << QStringLiteral("社名切り替え:") + yesNo(f(CompanySwitch) >= 1);
    return lines;
}

bool readPluginInfo(const QString& path, VelkP4Res::PluginInfo& info) {
    return !path.isEmpty() && resourceLibrary().Velk4_GetPlgInfo(cp932::encode(path), info) != 0;
}

void showPluginOnPage(const QString& path, const VelkP4Res::PluginInfo& info, QListWidget& List1,
                      QPlainTextEdit& txtPlginComment) {
    resourceLibrary().Velk4_SetPlgComment(cp932::encode(path), &txtPlginComment);
    // Emptied first, so loading again replaces the lines instead of adding to them.
    List1.clear();
    List1.addItems(pluginPropertyLines(info));
}

void showPluginOnConsole(const QString& path, const VelkP4Res::PluginInfo& info,
                         PreviewConsole& console) {
    console.setPreviewSize(QSize(info[PreviewWidth], info[PreviewHeight]));
    // Nothing here empties the company list, so names already in it stay unless the caller clears
    // them.
    if (info[CompanySwitch] >= 1)
        resourceLibrary().Velk4_SetCorpAddList(cp932::encode(path), console.companyList());
}

std::int32_t SetPlgin(const QString& path, QListWidget& List1, QPlainTextEdit& txtPlginComment,
                      PreviewConsole* console) {
    VelkP4Res::PluginInfo info{};
    if (!readPluginInfo(path, info)) return 0;
    showPluginOnPage(path, info, List1, txtPlginComment);
    // A null console skips only this part; the page is filled and the result is still 2.
    if (console) showPluginOnConsole(path, info, *console);
    return 2;
}
