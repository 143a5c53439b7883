#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "settings/settings_error.h"
#include "settings/settings_file.h"

class OptionsStore;
class Panel;
class SettingsForms;

// The settings file's module: reads it as the last step of the start and writes it at the end
// of the run. Between the two the file is not touched; the records below are only the transfer
// area between the file and the windows (the colour picker's custom colours live in the options
// dialog for the whole run).
class mdlIniIoEx {
public:
    mdlIniIoEx(Panel& panel, OptionsStore& options, SettingsForms& forms);

    // Restores the cells, the stop-name display, the options, the console and the panel's place
    // from the file, then applies the options to the panel. Without a file nothing happens. Any
    // other failure ends the load where it happened, with a message; what was restored stays,
    // and the file is first copied beside itself (".in4.bak") so that the next save, which
    // replaces it, does not lose it. A file that ends before its last field loads silently and
    // is copied the same way.
    void LoadSettings();
    // Gathers everything and writes the file; a failure shows a message and leaves the previous
    // file as it was.
    void SaveSettings();

    const SettingsRecords& records() const { return records_; }

private:
    struct Failure {
        SettingsFailure kind;
        QString detail;
    };
    // What the windows hold now, into the records.
    void gather();
    // Puts the records onto the cells, the display, the options and the windows in the load's
    // order; the first refusal ends it.
    std::optional<Failure> restore();
    // Shows the failure, after keeping the bytes read of the file (none: nothing could be read)
    // beside it as ".in4.bak".
    void reportLoadFailure(const QString& path, const QByteArray* bytes, const Failure& failure);

    Panel& panel_;
    OptionsStore& options_;
    SettingsForms& forms_;
    SettingsRecords records_;
};
