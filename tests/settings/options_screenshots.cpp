// Saves a picture of pages of the options dialog as the window system shows them, with the panel
// pictures set one by one and the ticket preview on, so that every frame is shown.
//   options_screenshots PATTERN PAGE...   (PATTERN holds %1 for the page number)
// Run it on a real display (scripts/options-screenshots.sh runs it under Xvfb).
#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "options/option_ids.h"
#include "options/options_store.h"
#include "preview/loaded_plugin.h"
#include "settings/frm_option.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATTERN PAGE...\n", argv[0]);
        return 2;
    }
    OptionsStore store;
    LoadedPlugin plugin;
    frmOption dialog(store, plugin);
    dialog.Load();
    store.setValue(ids::Option3_1, -1);
    store.setValue(ids::chkUseSeiriPrev, 1);
    dialog.setModal(false);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return 1;
    for (int i = 2; i < argc; ++i) {
        const QString page = QString::fromLocal8Bit(argv[i]);
        dialog.findChild<QAbstractButton*>(QStringLiteral("Option1(%1)").arg(page))->click();
        QTest::qWait(300);
        const QPixmap shot = dialog.screen()->grabWindow(dialog.winId());
        const QString out = QString::fromLocal8Bit(argv[1]).arg(page);
        if (!shot.save(out)) return 1;
        std::printf("saved %s\n", qPrintable(out));
    }
    return 0;
}
