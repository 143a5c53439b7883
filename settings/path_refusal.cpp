#include "settings/path_refusal.h"

#include <QStringList>

#include "platform/cp932.h"
#include "platform/message_boxes.h"

QString pathRefusalText(const QString& path) {
    const QString unheld = cp932::unheldCharacters(path);
    if (unheld.isEmpty()) return {};
    QStringList named;
    for (qsizetype i = 0; i < unheld.size();) {
        const char32_t code = QStringView(unheld).sliced(i).toUcs4().front();
        const qsizetype length = QChar::requiresSurrogates(code) ? 2 : 1;
        const QString hex = QString::number(code, 16).toUpper().rightJustified(4, u'0');
        named << QStringLiteral("U+%1「%2」").arg(hex, unheld.mid(i, length));
        i += length;
    }
    return QStringLiteral(
               "このパスには設定ファイルに保存できない文字があるため、使えません。\n"
               "使えない文字：%1\n"
               "設定は前のままです。")
        .arg(named.join(QStringLiteral("、")));
}

void refusePath(QWidget* owner, const QString& path) {
    messageBox(owner, pathRefusalText(path), MsgButtons::Ok, MsgIcon::Exclamation,
               QStringLiteral("使えないパス"), path);
}
