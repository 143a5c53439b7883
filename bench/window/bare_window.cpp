// The reference for the start-up measurement: the least a Qt Widgets program does to show a
// window. The simulator's start-up time and memory are compared with this program's, measured in
// the same run on the same machine.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(320, 240);
    window.show();
    return QApplication::exec();
}
