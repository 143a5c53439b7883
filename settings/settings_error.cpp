/*
 * Builds the Japanese texts that tell the user why the settings file could not be loaded or saved.
 * A description is chosen by the kind of failure, and the caller passes it on to be wrapped with
 * the failure's number.
 */
#include "settings/settings_error.h"

QString settingsFailureDescription(SettingsFailure failure, const QString& detail) {
    // There is no default label, so a compiler that checks enum switches can report an enumerator
    // left without a text.
    switch (failure) {
        case SettingsFailure::ReadFailed:
            return QStringLiteral("設定ファイルを読み込めませんでした。");
        // The one case that uses `detail`; left at its default, the brackets stay empty.
        case SettingsFailure::OptionRefused:
            return QStringLiteral("設定ファイルに、オプションに設定できない値があります（%1）。")
                .arg(detail);
        case SettingsFailure::ConsoleRefused:
            return QStringLiteral("設定ファイルに、集中操作盤に設定できない値があります。");
        case SettingsFailure::CreateFailed:
            return QStringLiteral(
                "設定ファイルを書き込み用に開けませんでした（フォルダーかファイルが書き込み禁止の"
                "可能性があります）。");
        case SettingsFailure::WriteFailed:
            return QStringLiteral(
                "設定ファイルに書き込めませんでした（ディスクの空きが足りない可能性があります）。");
        case SettingsFailure::ReplaceFailed:
            return QStringLiteral(
                "書き込んだ設定ファイルで前の設定ファイルを置き換えられませんでした。");
        case SettingsFailure::FolderInTheWay:
            return QStringLiteral(
                "設定ファイルと同じ名前のフォルダーがあるため、設定ファイルを書き込めませんでした"
                "。");
    }
    // Reached only with a number that is no enumerator.
    return QString();
}

QString settingsErrorText(SettingsFailure failure, const QString& description) {
    // WriteFailed, for example, gives "エラー Code:12" on the first line.
    return QStringLiteral("エラー Code:") + QString::number(static_cast<int>(failure)) +
           QStringLiteral("\r\n内容:") + description;
}

QString backupSentence(const QString& backupPath, bool copied) {
    return copied ? QStringLiteral("読み込めなかった設定ファイルを「%1」に控えました。")
                        .arg(backupPath)
                  : QStringLiteral("読み込めなかった設定ファイルの控え「%1」を作れませんでした。")
                        .arg(backupPath);
}
