#pragma once

#include <QVariant>
#include <QWidget>

#include "controls/property_bag.h"

// One block of seven-segment digits, as a fare cell of the unit shows it.
class Kv_Degit : public QWidget {
    Q_OBJECT
public:
    explicit Kv_Degit(QWidget* parent = nullptr);

    void ReadProperties(const PropertyBag& bag);

    QVariant Value() const { return value_; }
    void setValue(const QVariant& v);

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QVariant value_ = QVariant::fromValue<qint16>(0);
    std::int16_t keta_ = 4;
};
