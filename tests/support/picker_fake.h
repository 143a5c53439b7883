#pragma once

#include <optional>
#include <vector>

#include "reslib/resource_library.h"

// Stands in for the resource library's file, folder and colour pickers: records every call as
// the library would receive it and answers as the test says (by default, as if cancelled).
class ScriptedPickers : public ResourceLibrary {
public:
    ScopedReplacement<ResourceLibrarySeam> installed_{this};
    enum class Kind { File, Folder, Colour };
    struct Call {
        Kind kind;
        QWidget* owner;
        std::int32_t flags = 0;
        QByteArray filter;  // file picker
        QString initialName;
        QByteArray title;         // file and folder pickers (prompt as title)
        std::int32_t colour = 0;  // colour picker: the colour it was given
        VelkP4Res::CustomColourTable customColours{};
    };

    ScriptedPickers() {}

    QString Velk3FileDlg(QWidget* owner, std::int32_t flags, const QByteArray& filter,
                         const QString& initialName, const QByteArray& title) override {
        calls.push_back({Kind::File, owner, flags, filter, initialName, title});
        return path;
    }
    QString Velk3FolderDlg(QWidget* owner, const QByteArray& prompt) override {
        calls.push_back({Kind::Folder, owner, 0, {}, {}, prompt});
        return path;
    }
    std::int32_t Velk3ChooseColor(QWidget* owner, std::int32_t& colour,
                                  VelkP4Res::CustomColourTable& customColours) override {
        calls.push_back({Kind::Colour, owner, 0, {}, {}, {}, colour, customColours});
        if (colourLeft) colour = *colourLeft;
        if (customColoursLeft) customColours = *customColoursLeft;
        return colourResult;
    }

    // What the file and folder pickers return: the path, empty when cancelled.
    QString path;
    // What the colour picker leaves in its arguments, and its result (0: cancelled).
    std::optional<std::int32_t> colourLeft;
    std::optional<VelkP4Res::CustomColourTable> customColoursLeft;
    std::int32_t colourResult = 0;
    std::vector<Call> calls;
};
