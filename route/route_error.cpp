/*
 * Turns a RouteError into the Japanese message text through one switch without a default, so a
 * compiler that warns about unhandled enumerators can point to a new error that has no text yet.
 */
#include "route/route_error.h"

QString routeErrorText(RouteError error) {
    switch (error) {
        case RouteError::None:
            return {};
        case RouteError::FileMissing:
            return QStringLiteral("指定した系統のデータがありません...");
        case RouteError::NoStops:
            return QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
        case RouteError::SectionTooLarge:
            return QStringLiteral(
                "指定した区間はデータの数よりも多いです...\r\n"
                "  解決法：正しい区間を入力して下さい.");
        case RouteError::FolderMissing:
            return QStringLiteral("運賃データのフォルダーが見つかりません。");
        case RouteError::NotAFile:
            return QStringLiteral("指定した系統のデータはファイルではなくフォルダーです。");
        case RouteError::Unreadable:
            return QStringLiteral("指定した系統のデータを読み込めません。");
        case RouteError::CountOverflow:
            return QStringLiteral("データの数が範囲を超えています（オーバーフロー）。");
        case RouteError::TooManyStops:
            // The limit is written out in the text, so a change of StopTable::kCapacity must be
            // made here too.
            return QStringLiteral("停留所のデータが多すぎます。読み込めるのは301件までです。");
        case RouteError::TruncatedRecord:
            return QStringLiteral("データの途中でファイルが終わっています。");
        case RouteError::NameTooLong:
            return QStringLiteral("停留所名の長さがファイルの終わりを超えています。");
        case RouteError::FareOverflow:
            return QStringLiteral("深夜料金の計算でオーバーフローしました。");
        case RouteError::IndexOutOfRange:
            return QStringLiteral("インデックスが有効範囲にありません。");
    }
    // Reached only by a value outside the enumerators; it gives an empty text, as None does.
    return {};
}
