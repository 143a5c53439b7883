#pragma once

#include <QString>
#include <QWidget>

// The dot-matrix stop-name line of the unit, with the optional "次は" prefix.
class ChimeiCtl_DX : public QWidget {
    Q_OBJECT
public:
    explicit ChimeiCtl_DX(QWidget* parent = nullptr);

    void SetChimei(const QString& text);
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
};
