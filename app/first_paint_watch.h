#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class QWidget;
class QWindow;

// Runs a function once, after every one of the given shown windows has been exposed and painted
// for the first time (the event loop's next turn after the last first expose, whose paint and
// flush run inside it), then deletes itself. Work that must not slow the first paint waits here.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(const QList<QWidget*>& windows, std::function<void()> then, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<QObject*> waiting_;
    std::function<void()> then_;
};
