// The scrolling stop name as a developer would write it in plain Qt: a widget that paints the
// strip of dots at its position, and a precise single-shot QTimer armed for the moment the strip
// lands on its next whole pixel, whose timeout moves the strip and calls update(). The motion is
// the panel's (controls/scroll_motion.h): Speed 150, a pause of 1,500 ms after each pass. The
// strip is the name's cells drawn as 2 x 2 dots at a pitch of 3.
//   timer_scroll [SPEED] [PAUSE_MS] [NAME]
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "controls/dot_face.h"
#include "controls/glyph_mask.h"
#include "controls/scroll_motion.h"
#include "controls/stop_name_layout.h"

namespace {

constexpr QRgb kBack = qRgb(64, 64, 64);
constexpr QRgb kFore = qRgb(255, 192, 128);

QImage stripOf(const QString& name) {
    QImage strip(std::max<int>(kDotLineWidth, static_cast<int>(name.size()) * kDotCellWidth), 56,
                 QImage::Format_RGB32);
    strip.fill(kBack);
    QPainter p(&strip);
    for (int c = 0; c < name.size(); ++c) {
        const GlyphMask mask = rasterGlyph({name.mid(c, 1), DotFace::Gothic, false});
        for (int j = 0; j < GlyphMask::kSize; ++j)
            for (int i = 0; i < GlyphMask::kSize; ++i)
                if (mask.dot(i, j)) p.fillRect(c * kDotCellWidth + 3 * i, 3 * j, 2, 2, kFore);
    }
    return strip;
}

class Line : public QWidget {
public:
    Line(QImage strip, int speed, int pauseMs)
        : strip_(std::move(strip)), speed_(speed), pauseMs_(pauseMs) {
        setFixedSize(kDotLineWidth, 58);
        setWindowTitle(QStringLiteral("timer_scroll"));
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &Line::step);
        motion_.start(kDotLineWidth, strip_.width());
        clock_.start();
        arm();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kBack);
        p.drawImage(motion_.stripX(), 1, strip_);
    }

private:
    void step() {
        motion_.advance(static_cast<double>(clock_.nsecsElapsed()) / 1e6, speed_, pauseMs_);
        clock_.restart();
        update();
        arm();
    }
    void arm() {
        const double wait =
            motion_.paused() ? motion_.pauseLeftMs() : motion_.msToNextPixel(speed_);
        timer_.start(std::max(1, static_cast<int>(std::ceil(wait))));
    }

    QImage strip_;
    int speed_, pauseMs_;
    ScrollMotion motion_;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int speed = args.size() > 1 ? args[1].toInt() : 150;
    const int pauseMs = args.size() > 2 ? args[2].toInt() : 1500;
    const QString name = args.size() > 3 ? args[3] : QStringLiteral("中央バスターミナル");
    Line line(stripOf(name), speed, pauseMs);
    line.show();
    return QApplication::exec();
}
