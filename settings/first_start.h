#pragma once

#include <QString>

class ProcessInfo;

// The first start of an installed simulator. Its settings file is then in the user's settings
// folder (settingsFilePath), and the sample world it ships lies read-only beside its programs;
// the user gets a copy of that world to use and change, and a first settings file pointing at
// the copy, so that route 12 loads at once, as `make run` gives a build folder.

// The sample world an installed simulator ships: EXECUTABLE_FOLDER/../share/fareunit/examples.
QString installedExamplesFolder(const ProcessInfo& process);

// The user's copy of the sample world: $XDG_DATA_HOME/fareunit/examples,
// ~/.local/share/fareunit/examples when the variable is not set.
QString userExamplesFolder();

enum class FirstStart {
    NotNeeded,  // the settings file is beside the executable, or it is there already
    NoSamples,  // the sample world is not installed: the settings folder alone was made
    Prepared,   // the sample world copied and a first settings file written
    Failed,     // the settings folder, the copy or the first settings file could not be made
};

// Run before the settings are read: when the settings file goes to the user's settings folder,
// makes that folder; when there is no settings file in it yet, copies the installed sample world
// to the user's copy (a file already there is kept) and writes the settings file of the sample
// world pointing at the copy. A settings file that is there is never written over.
FirstStart prepareFirstStart(const ProcessInfo& process);
