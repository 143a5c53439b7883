// The yardstick for the scrolling stop name: a plain Qt widget that shows the same strip of dots
// and steps it the naive way, in a loop that sleeps one millisecond, lets events run and repaints
// the line whenever the strip has landed on a new pixel. It moves at the panel's speed (the same
// motion, pause included) and runs until it is killed or its time is up.
//   naive_scroll [SECONDS] [SPEED] [PAUSE_MS] [NAME]
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <thread>

#include "controls/dot_face.h"
#include "controls/glyph_mask.h"
#include "controls/scroll_motion.h"
#include "controls/stop_name_layout.h"

namespace {

constexpr QRgb kBack = qRgb(64, 64, 64);
constexpr QRgb kFore = qRgb(255, 192, 128);

// The name's cells drawn as 2 x 2 dots at a pitch of 3, one cell per character.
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
    explicit Line(QImage strip) : strip_(std::move(strip)) { setFixedSize(kDotLineWidth, 58); }
    int x = kDotLineWidth;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kBack);
        p.drawImage(x, -1, strip_);
    }

private:
    QImage strip_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const double seconds = args.size() > 1 ? args[1].toDouble() : 1e9;
    const int speed = args.size() > 2 ? args[2].toInt() : 150;
    const int pauseMs = args.size() > 3 ? args[3].toInt() : 1500;
    const QString name = args.size() > 4 ? args[4] : QStringLiteral("中央バスターミナル");

    const QImage strip = stripOf(name);
    Line line(strip);
    line.setWindowTitle(QStringLiteral("naive_scroll"));
    line.show();

    ScrollMotion motion;
    motion.start(kDotLineWidth, strip.width());
    QElapsedTimer clock, sinceStep;
    clock.start();
    sinceStep.start();
    while (clock.elapsed() < seconds * 1000 && line.isVisible()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        app.processEvents();
        motion.advance(static_cast<double>(sinceStep.nsecsElapsed()) / 1e6, speed, pauseMs);
        sinceStep.restart();
        if (motion.stripX() != line.x) {
            line.x = motion.stripX();
            line.repaint();
        }
    }
    return 0;
}
