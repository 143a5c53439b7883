#pragma once

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "panel/panel.h"

class PanelWindow;

// A ticket number as the labels write it: decimal digits, at least two with the leading zero
// (0 gives ００, 7 gives ０７, 12 gives １２), in full-width characters.
QString ticketNumberText(int number, bool leadingZero);

// The two faces label 1 is given. Labels 2 to 23 always keep the design face, NumC2.
enum class LabelFace {
    NumC2,    // the numeral face Kv_NumC2; a bold Gothic stands in where it is not installed
    PGothic,  // the proportional Gothic ("ＭＳ Ｐゴシック" on the device)
};

// The font of a ticket-number label in that face and size.
QFont labelFont(LabelFace face, int points);

// What a numbering style writes onto the labels: the caption of each label 1 to 23 (nullopt
// where the label keeps its caption), and label 1's face and size.
struct LabelCaptions {
    std::array<std::optional<QString>, kFareCellCount + 1> caption;  // [0] is never written
    LabelFace firstFace = LabelFace::NumC2;
    int firstPoints = 14;
};

// The captions of numbering style `style` (0 to 11, the positions of the numbering-style list;
// any other value, -1 from a list without a selection among them, changes no number) with the
// leading zero on when `leadingZero` is not 0.
LabelCaptions labelCaptions(int style, int leadingZero);

// Writes a numbering style onto the panel's labels 1 to 23.
void SeirikenNumSet(PanelWindow& panel, std::int16_t style, std::int16_t leadingZero);
