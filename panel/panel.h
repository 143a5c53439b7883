#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

#include "options/fare_cells.h"
#include "panel/cell_format.h"

// The seven-segment colours of a cell, 0x00BBGGRR: background, unlit segments, lit digits.
struct DigitColours {
    std::int32_t back = 0, unlit = 0, lit = 0;
    bool operator==(const DigitColours&) const = default;
};

// The stop-name display's look, one property at a time (callers keep their own order).
enum class DisplayProperty {
    BackColor,        // 0x00BBGGRR
    ForeColor,        // the name's dots
    FontMode,         // face selection, 0 to 4 (-1 as a list without a selection gives it)
    FontBold,         // 0 or 1
    TsugiwaColor,     // the "次は" prefix's dots
    TsugiwaFontMode,  // the prefix's faces, 0 to 3
    TsugiwaBold,      // 0 or 1
};

// What the route, the console and the options do to the panel window Form1, as verbs. Nobody
// outside the panel module and the application holds the panel's widgets: every write goes
// through here, so a recording panel in the tests sees all of them.
class Panel {
public:
    virtual ~Panel() = default;

    // The value of cell 0 (the hidden cell) or of fare cells 1 to 23.
    virtual void setCellValue(int cell, const QVariant& value) = 0;
    // Every segment of a cell lit (the lamp test) or the cell blank.
    virtual void resetCell(int cell, bool lit) = 0;
    // A fare cell's format, 1 to 23; setting it goes through the cell's setters (ZeroMode, Shift,
    // FillZero in that order), which keep each value within the cell's limits.
    virtual CellFormat cellFormat(int cell) const = 0;
    virtual void setCellFormat(int cell, const CellFormat& format) = 0;
    // The colours of fare cell 1 to 23, or of clock cell 0 (hours) or 1 (minutes), set in the order
    // background, unlit, lit.
    virtual void setCellColours(int cell, const DigitColours& colours) = 0;
    virtual void setClockColours(int clockCell, const DigitColours& colours) = 0;

    // The stop-name display: its "次は" mode, and the name shown (the empty text clears it).
    virtual std::int16_t tsugiwaMode() const = 0;
    virtual void setTsugiwaMode(std::int16_t mode) = 0;
    virtual void setChimei(const QString& text) = 0;
    // Prints ahead, while events run, the glyphs of the names a route will show, so that no step
    // along it pays for a character not shown before.
    virtual void prepareNames(const QStringList& names) { (void)names; }
    virtual void setDisplayProperty(DisplayProperty property, std::int32_t value) = 0;
    // The scroll of a long name: speed, and the pause in milliseconds after each pass.
    virtual void setScroll(std::int16_t speed, std::int32_t pause) = 0;

    // Runs the clock while its cells are shown, or stops it and blanks its cells.
    virtual void setClockRunning(bool running) = 0;

    // The ticket-number labels 1 to 23: shown or hidden, and their text colour (0x00BBGGRR).
    virtual void setLabelsVisible(bool visible) = 0;
    virtual void setLabelColour(std::int32_t bgr) = 0;
    // Numbers the labels in one of the twelve numbering styles (0 to 11; other values change no
    // number), with a leading zero on one-digit numbers when leadingZero is not 0.
    virtual void setNumberingStyle(std::int16_t style, std::int16_t leadingZero) = 0;

    // The picture behind the cells (the backlight's panel picture), drawn from the top-left at
    // its own size.
    virtual void setPicture(const QPixmap& picture) = 0;
    // The built-in picture of backlight mode 0 (OFF), 1 (ON1) or 2 (ON2) behind the cells.
    virtual void showBuiltInPicture(int mode) = 0;

    // Whether the panel window takes the user's input, and its caption.
    virtual void setEnabled(bool enabled) = 0;
    virtual void setCaption(const QString& caption) = 0;
};
