// The floor under a scrolling name: a window whose timer wakes the program as often as a name
// scrolling at Speed 150 does (48 frames a second, a precise single-shot timer armed again each
// time) and does nothing else. What the simulator spends above this is its frames' own work.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("idle timer"));
    window.resize(432, 56);
    window.show();
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // 48 frames a second come at 20 and 21 ms, whole milliseconds as the display's timer takes
    // them.
    constexpr int kFrameMs = 21;
    QObject::connect(&timer, &QTimer::timeout, [&timer] { timer.start(kFrameMs); });
    timer.start(kFrameMs);
    return QApplication::exec();
}
