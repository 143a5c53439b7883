#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

class PanelWindow;

// Everything the route load, the refresh and the console write onto the panel window: the fare
// cells, the stop-name display and its prefix mode. Tests put a recorder in its place to see the
// order of the writes; the default writes straight onto the panel.
class PanelWriter {
public:
    explicit PanelWriter(PanelWindow& panel) : panel_(panel) {}
    virtual ~PanelWriter() = default;

    // Cell 0 is the hidden cell, 1 to 23 the fare cells.
    virtual void setCellValue(int cell, const QVariant& value);
    // Every segment lit (true) or the cell blank (false).
    virtual void resetCell(int cell, bool lit);
    virtual std::int16_t tsugiwaMode();
    virtual void setTsugiwaMode(std::int16_t mode);
    virtual void setChimei(const QString& text);

    PanelWindow& panel() { return panel_; }

private:
    PanelWindow& panel_;
};
