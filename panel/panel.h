#pragma once

#include <QPixmap>
#include <QString>
#include <QVariant>
#include <cstdint>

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

    // The stop-name display: its "次は" mode, and the name shown (the empty text clears it).
    virtual std::int16_t tsugiwaMode() const = 0;
    virtual void setTsugiwaMode(std::int16_t mode) = 0;
    virtual void setChimei(const QString& text) = 0;
    // The scroll of a long name: speed, and the pause in milliseconds after each pass.
    virtual void setScroll(std::int16_t speed, std::int32_t pause) = 0;

    // Runs the clock while its cells are shown, or stops it and blanks its cells.
    virtual void setClockRunning(bool running) = 0;

    // The ticket-number labels 1 to 23: shown or hidden, and their text colour (0x00BBGGRR).
    virtual void setLabelsVisible(bool visible) = 0;
    virtual void setLabelColour(std::int32_t bgr) = 0;

    // The picture behind the cells (the backlight's panel picture).
    virtual void setPicture(const QPixmap& picture) = 0;

    // Whether the panel window takes the user's input, and its caption.
    virtual void setEnabled(bool enabled) = 0;
    virtual void setCaption(const QString& caption) = 0;
};

inline constexpr int kFareCellCount = 23;
