/*
 * Tells the user why a path cannot be used, naming the characters that code page 932 cannot hold.
 */
#include "settings/path_refusal.h"

#include "platform/cp932.h"
#include "platform/message_boxes.h"

QString pathRefusalText(const QString& path) {
    const QString named = cp932::namedUnheldCharacters(path);
    // No such characters: the empty text means there is nothing to refuse.
    if (named.isEmpty()) return {};
    return QStringLiteral(
               "このパスには設定ファイルに保存できない文字があるため、使えません。\n"
               "使えない文字：%1\n"
               "設定は前のままです。")
        .arg(named);
}

// Does not test the path itself; the caller decides first that it is to be refused.
void refusePath(QWidget* owner, const QString& path) {
    messageBox(owner, pathRefusalText(path), MsgButtons::Ok, MsgIcon::Exclamation,
               QStringLiteral("使えないパス"), path);
}
