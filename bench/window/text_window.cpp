// A second reference for the start-up measurement: the least a Qt Widgets program does to show
// two windows with a few words of Japanese text, as the simulator must (its panel and its control
// panel). Beside the bare window it tells what reading the font database and a Japanese face
// costs on this machine, which the bare window never pays.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/japanese_faces.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget panel;
    panel.setWindowTitle(QStringLiteral("text window"));
    panel.resize(544, 282);
    auto* name = new QLabel(QStringLiteral("次は 市役所前"), &panel);
    name->setFont(gothicFont(26, true));
    QWidget console;
    console.setWindowTitle(QStringLiteral("text window 2"));
    auto* layout = new QVBoxLayout(&console);
    layout->addWidget(new QPushButton(QStringLiteral("データ送り")));
    layout->addWidget(new QLabel(QStringLiteral("音合使用可")));
    panel.show();
    console.show();
    return QApplication::exec();
}
