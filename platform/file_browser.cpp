#include "platform/file_browser.h"

#include <QDesktopServices>

bool FileBrowser::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void openFolderInFileBrowser(const QString& path) {
    FileBrowserSeam::get().openUrl(QUrl::fromLocalFile(path));
}
