#pragma once

#include <QString>

// The failures of loading and saving the settings file. The number is what the message shows
// after "エラー Code:"; the numbers are this system's own, one per kind of failure: 1 to 3 for
// loading, 11 to 14 for saving.
enum class SettingsFailure {
    ReadFailed = 1,       // the file is there but could not be opened or read
    OptionRefused = 2,    // an option's field holds a value its control does not take
    ConsoleRefused = 3,   // the control panel's record holds a value the console does not take
    CreateFailed = 11,    // no file could be opened for writing (a write-protected folder or file)
    WriteFailed = 12,     // the bytes could not all be written (a full disk)
    ReplaceFailed = 13,   // the file written could not take the place of the previous one
    FolderInTheWay = 14,  // a folder stands where the file is written
};

// The Japanese description of a failure; `detail` names what was refused, where there is one.
QString settingsFailureDescription(SettingsFailure failure, const QString& detail = QString());

// The message of a failure: "エラー Code:", the number, CR LF, "内容:" and the description.
QString settingsErrorText(SettingsFailure failure, const QString& description);

// The sentence that ends the description of a failed load: where the copy of the file is, or
// that no copy could be made.
QString backupSentence(const QString& backupPath, bool copied);
