#include "platform/file_browser.h"

#include <QDesktopServices>
#include <QFileInfo>

bool FileBrowser::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void openFolderInFileBrowser(const QString& path) {
    // A relative folder is where the program looks for it: below its working folder.
    if (!path.isEmpty())
        FileBrowserSeam::get().openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
