#include "settings/mdl_ini_io_ex.h"
#include "options/option_ids.h"

#include <QFile>
#include <QFileInfo>

#include "options/options_store.h"
#include "panel/digit_colours.h"
#include "panel/panel.h"
#include "platform/message_boxes.h"
#include "platform/process_info.h"
#include "platform/regular_file.h"
#include "settings/option_info.h"
#include "settings/settings_file_writer.h"
#include "settings/settings_forms.h"

namespace {

void showFailure(SettingsFailure kind, const QString& description) {
    messageBox(nullptr, settingsErrorText(kind, description));
}

// Writes the bytes of a settings file as its backup, in place of an older one.
bool keepBackup(const QString& backup, const QByteArray& bytes) {
    QFile::remove(backup);
    QFile file(backup);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

mdlIniIoEx::mdlIniIoEx(Panel& panel, OptionsStore& options, SettingsForms& forms)
    : panel_(panel), options_(options), forms_(forms) {}

void mdlIniIoEx::gather() {
    for (int i = 1; i <= kFareCellCount; ++i) records_.cellFormats[i - 1] = panel_.cellFormat(i);
    GetOptionInfo(options_, records_.options);
    forms_.GetCtrlDataInfo(records_.controlPanel);
    forms_.GetColourTable(records_.customColours);
    forms_.GetFormInfo(records_.panelPosition);
}

void mdlIniIoEx::LoadSettings() {
    const QString path = settingsFilePath(processInfo());
    // Bytes after the longest file the fields can make are never read, however long the file;
    // a pipe or a device in its place is never waited for.
    const RegularFileRead file =
        readRegularFile(path, kMaxSettingsFileBytes, Oversize::ReadFirstBytes);
    if (file.open != FileOpen::Opened || file.failed) {
        // No file, or a name no file can have: the design values stand and nothing is said.
        if (file.open == FileOpen::Absent || !QFileInfo::exists(path)) return;
        reportLoadFailure(path, nullptr, {SettingsFailure::ReadFailed, QString()});
        return;
    }
    // A file that ends early leaves the fields it lacks as the windows hold them.
    gather();
    const DecodedSettings decoded = decodeSettings(file.bytes, records_);
    records_ = decoded.records;
    // A file that does not hold every field whole (a text's length damaged, a file cut short)
    // loads without a word, as on the device; but the save at the end of the run replaces it
    // with what was restored, so it is kept beside itself first, silently.
    if (!decoded.complete && !file.bytes.isEmpty())
        keepBackup(path + QStringLiteral(".bak"), file.bytes);
    forms_.SetColourTable(records_.customColours);
    if (std::optional<Failure> failure = restore()) reportLoadFailure(path, &file.bytes, *failure);
}

std::optional<mdlIniIoEx::Failure> mdlIniIoEx::restore() {
    const OptionRecords& o = records_.options;
    const DigitColours colours = digitColours([&o](ColourId id) { return o.value(id); });
    for (int i = 1; i <= kFareCellCount; ++i) {
        panel_.setCellFormat(i, records_.cellFormats[i - 1]);
        panel_.setCellColours(i, colours);
        // Every position unlit until a route is loaded.
        panel_.setCellValue(i, QStringLiteral(" "));
    }
    for (int clock = 0; clock < 2; ++clock) panel_.setClockColours(clock, colours);

    panel_.setDisplayProperty(DisplayProperty::BackColor, o.value(ids::Command9_0));
    panel_.setDisplayProperty(DisplayProperty::ForeColor, o.value(ids::Command9_1));
    panel_.setTsugiwaMode(static_cast<std::int16_t>(o.value(ids::Combo6)));
    panel_.setDisplayProperty(DisplayProperty::TsugiwaColor, o.value(ids::Command9_2));
    panel_.setDisplayProperty(DisplayProperty::TsugiwaBold, o.value(ids::Check5) != 0 ? 1 : 0);
    panel_.setDisplayProperty(DisplayProperty::TsugiwaFontMode, o.value(ids::Combo5));

    if (std::optional<OptionId> refused = SetOptionInfo(options_, o, forms_)) {
        // Only numbers can be refused: every text suits its text box.
        const std::string_view control = refused->row().control;
        return Failure{SettingsFailure::OptionRefused,
                       QString::fromUtf8(control.data(), qsizetype(control.size())) +
                           QStringLiteral(" = ") + QString::number(o.value(*refused))};
    }
    if (!forms_.SetCtrlDataInfo(records_.controlPanel))
        return Failure{SettingsFailure::ConsoleRefused, QString()};
    forms_.SetFormInfo(records_.panelPosition);
    forms_.SetProp();
    return std::nullopt;
}

void mdlIniIoEx::reportLoadFailure(const QString& path, const QByteArray* bytes,
                                   const Failure& failure) {
    // The next save replaces the file with what was restored; the user's file is kept beside it:
    // what was read of it, which is all of it unless it is longer than any settings file.
    const QString backup = path + QStringLiteral(".bak");
    const bool kept = bytes && keepBackup(backup, *bytes);
    showFailure(failure.kind, settingsFailureDescription(failure.kind, failure.detail) +
                                  backupSentence(backup, kept));
}

void mdlIniIoEx::SaveSettings() {
    gather();
    SettingsFileWriter writer(settingsFilePath(processInfo()));
    std::optional<SettingsFailure> failure = writer.write(encodeSettings(records_));
    if (!failure) failure = writer.commit();
    if (failure) showFailure(*failure, settingsFailureDescription(*failure));
}
