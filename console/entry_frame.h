#pragma once

#include <QGroupBox>

// A route-entry frame of the console; a double-click on its own surface switches the frames.
class EntryFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
