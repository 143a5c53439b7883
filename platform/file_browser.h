#pragma once

#include <QString>
#include <QUrl>

#include "platform/seam.h"

// The desktop's file browser, which shows a folder as the shell's "Open" verb does. Tests replace
// it to see which folder would be opened without launching anything.
class FileBrowser {
public:
    virtual ~FileBrowser() = default;
    // Hands the URL to the desktop; false when nothing could open it.
    virtual bool openUrl(const QUrl& url);
};

using FileBrowserSeam = Seam<FileBrowser, FileBrowser>;

// Opens the folder at that local path in the file browser, a relative one made absolute. Every
// failure is ignored: a missing or empty path simply opens nothing.
void openFolderInFileBrowser(const QString& path);
