/*
 * Turns a backlight mode into its options through one table, then reads the label colour or the
 * picture path from the store or puts the picture on the panel. Showing a picture yields an error
 * number rather than a message; backlightErrorText makes the text from that number when a caller
 * wants it. Nothing is remembered between calls, so each one follows the options as they stand.
 */
#include "panel/backlight_modes.h"
#include "options/option_ids.h"

#include <QPixmap>
#include <array>

#include "options/options_store.h"
#include "panel/panel.h"
#include "panel/picture_file.h"

namespace {

// Each mode's options: its label colour button, its "ユーザーパネル" button and its picture file.
struct ModeOptions {
    ColourId labelColour;
    ChoiceId userPanel;
    PathId pictureFile;
};

// Indexed by mode, so the order of the rows matters: 0 OFF, 1 ON1, 2 ON2. The option button
// numbers do not follow the mode numbers.
constexpr std::array<ModeOptions, kBacklightModeCount> kModes{{
    {ids::Command5_0, ids::Option3_6, ids::txtSelectPanel_0},
    {ids::Command5_1, ids::Option3_2, ids::txtSelectPanel_1},
    {ids::Command5_2, ids::Option3_5, ids::txtSelectPanel_2},
}};

const ModeOptions& modeOptions(int mode) {
    // The clamp keeps the index inside the table: mode -1 reads row 0 and mode 5 reads row 2.
    return kModes[static_cast<std::size_t>(qBound(0, mode, kBacklightModeCount - 1))];
}

}  // namespace

std::int32_t backlightLabelColour(const OptionsStore& options, int mode) {
    return options.value(modeOptions(mode).labelColour);
}

QString backlightPictureFile(const OptionsStore& options, int mode) {
    return options.text(modeOptions(mode).pictureFile);
}

int showBacklightPicture(const OptionsStore& options, Panel& panel, int mode) {
    const ModeOptions& m = modeOptions(mode);
    if (!(options.selected(ids::Option3_1) && options.selected(m.userPanel))) {
        panel.showBuiltInPicture(mode);
        return kNoPictureError;
    }
    const QString& path = options.text(m.pictureFile);
    // A missing file gives the same result as success, so the caller has nothing to report.
    if (!FileExists(path)) return kNoPictureError;
    PictureRead read = readPanelPicture(path);
    // Only the image is moved from; the error number stays valid for the return below.
    if (read.error == kNoPictureError) panel.setPicture(QPixmap::fromImage(std::move(read.image)));
    return read.error;
}

QString backlightErrorText(int error) {
    QString text = QStringLiteral("エラーです。\r\n\r\nエラーコード：") + QString::number(error);
    switch (error) {
        case kOutOfMemory:
        case kOutOfStackSpace:
        case kInternalError:
            text += QStringLiteral("　内部的なエラーです。ソルヴェアへ報告してください。") +
                    QStringLiteral("エラー場所：frmCtl.Option4_Click()");
            break;
        case kFileNotFound:
        case kPathFileAccessError:
        case kPathNotFound:
            text += QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。");
            break;
        case kDeviceIOError:
        case kDeviceUnavailable:
            text += QStringLiteral("　デバイスエラーもしくは準備が出来ていません。");
            break;
        case kInvalidPicture:
            text += QStringLiteral("　指定した画像の内容が不正です。この部分では扱えません。");
            break;
        // Any other number gets just the heading with the number.
        default:
            break;
    }
    return text;
}
