#include "panel/ticket_labels.h"

#include <QLabel>

#include "panel/panel_window.h"
#include "platform/japanese_faces.h"

QString ticketNumberText(int number, bool leadingZero) {
    QString text = leadingZero ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'))
                               : QString::number(number);
    for (QChar& c : text)
        if (c.isDigit()) c = QChar(c.unicode() - u'0' + u'０');
    return text;
}

QFont labelFont(LabelFace face, int points) {
    QFont font;
    if (face == LabelFace::NumC2) {
        // The device's numeral face is heavy and upright; a bold Gothic looks the same where
        // the face itself is missing.
        font.setFamilies(QStringList{QStringLiteral("Kv_NumC2")} + gothicFamilies());
        font.setBold(true);
    } else {
        font.setFamilies(proportionalGothicFamilies());
    }
    font.setPointSize(points);
    return font;
}

namespace {

// Label 1's word in the styles that give the first ticket number no label of its own.
QString firstLabelWord(int style) {
    switch (style) {
        case 2:
        case 3:
            return QStringLiteral("な し");
        case 4:
        case 5:
            return QStringLiteral("無 券");
        case 6:
        case 7:
            return QStringLiteral("券なし");
        case 8:
        case 9:
            return QStringLiteral("券無し");
        default:
            return QString();
    }
}

}  // namespace

LabelCaptions labelCaptions(int style, int leadingZero) {
    LabelCaptions out;
    const bool zero = leadingZero != 0;
    if (style < 2) {
        out.firstFace = LabelFace::NumC2;
    } else {
        out.firstFace = LabelFace::PGothic;
        out.caption[1] = firstLabelWord(style);
    }
    if (style == 0 || style == 1) {
        // Every label numbered, from 1 or from 0.
        for (int label = 1; label <= kFareCellCount; ++label)
            out.caption[label] = ticketNumberText(label - style, zero);
    } else if (style >= 2 && style <= 11) {
        // Label 1 has its word; the numbers start under label 2, from 1 (even styles) or 2.
        const int first = style % 2 == 0 ? 1 : 2;
        for (int label = 2; label <= kFareCellCount; ++label)
            out.caption[label] = ticketNumberText(first + label - 2, zero);
    }
    out.firstPoints = style >= 2 && style <= 9 ? 12 : 14;
    return out;
}

void SeirikenNumSet(PanelWindow& panel, std::int16_t style, std::int16_t leadingZero) {
    const LabelCaptions captions = labelCaptions(style, leadingZero);
    for (int i = 1; i <= kFareCellCount; ++i)
        if (captions.caption[i]) panel.lblSeiriNum(i)->setText(*captions.caption[i]);
    panel.lblSeiriNum(1)->setFont(labelFont(captions.firstFace, captions.firstPoints));
}
