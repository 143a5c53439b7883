#pragma once

#include <QPixmap>
#include <QWidget>

// The ticket preview picSeirikenPrev: a white picture box whose picture persists between paints;
// the ticket plug-in draws into that picture.
class PreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent = nullptr);

    // The persistent picture, the size of the box.
    QPixmap& picture() { return picture_; }
    // Clears the picture to white.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap picture_;
};
