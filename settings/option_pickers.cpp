/*
 * Opens the resource library's file and folder dialogs, after turning the UTF-8 titles, prompts
 * and filters into code page 932 bytes.
 */
#include "settings/option_pickers.h"

#include "platform/cp932.h"
#include "reslib/resource_library.h"

namespace {

QByteArray library(std::string_view text) { return cp932::encode(QString::fromUtf8(text)); }

}  // namespace

// A filter "A" with pattern "B" gives A, NUL, B, NUL, NUL; no filters give one NUL. The NULs are
// added as chars, because a "\0" string would append nothing.
QByteArray fileFilterBytes(std::span<const FileFilter> filters) {
    QByteArray bytes;
    for (const FileFilter& f : filters) {
        bytes += library(f.description);
        bytes += '\0';
        bytes += library(f.pattern);
        bytes += '\0';
    }
    bytes += '\0';
    return bytes;
}

QString pickFile(QWidget* owner, const Picker& picker) {
    return resourceLibrary().Velk3FileDlg(owner, 0, fileFilterBytes(picker.filters), QString(),
                                          library(picker.title));
}

QString pickFolder(QWidget* owner, std::string_view prompt) {
    return resourceLibrary().Velk3FolderDlg(owner, library(prompt));
}
