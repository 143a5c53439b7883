#include <QApplication>

#include "app/fareunit_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installJapaneseTranslation(application);
    FareUnitApp fareUnit;
    fareUnit.start();
    return QApplication::exec();
}
