/*
 * Breaks dialog captions into pieces or lines: captionPieces cuts at the room left for lists, and
 * wrappedCaption measures a caption in its font and turns to linesAt, a QTextLayout run, when it
 * does not fit on one line.
 */
#include "settings/caption_text.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextLayout>

QStringList captionPieces(const QString& caption) {
    static const QRegularExpression blanks(QStringLiteral("\u3000+"));
    return caption.split(blanks, Qt::SkipEmptyParts);
}

namespace {

QStringList linesAt(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

QString wrappedCaption(const QString& caption, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= width; };
    if (fits(caption)) return caption;
    const QStringList lines = linesAt(caption, font, width);
    if (lines.size() == 2) {
        // The search goes from the last parenthesis towards the front. The test at > 0 passes over
        // a parenthesis in first place, which would leave the first line empty, and keeps at - 1
        // from being -1, which lastIndexOf takes as the end of the text.
        for (qsizetype at = caption.lastIndexOf(QChar(0xFF08)); at > 0;
             at = caption.lastIndexOf(QChar(0xFF08), at - 1)) {
            if (fits(caption.left(at)) && fits(caption.mid(at)))
                return caption.left(at) + QLatin1Char('\n') + caption.mid(at);
        }
    }
    return lines.join(QLatin1Char('\n'));
}
