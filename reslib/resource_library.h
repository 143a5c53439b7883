/*
 * Offers the library's calls as virtual methods, so that a derived class can replace a few of them
 * and inherit the forwarding of the rest. Callers take the object from resourceLibrary(), which
 * asks the ResourceLibrarySeam for it, and virtual dispatch then selects the override. The class
 * has no data members: results travel only through return values and the reference or pointer
 * parameters.
 */
#pragma once

// The system's side of the resource library: every call into VelkP4Res goes through this object,
// so that tests can answer the library's modal dialogs. The default forwards to the library.

#include "platform/seam.h"
#include "reslib/velkp4res.h"

class VELKP4RES_API ResourceLibrary {
public:
    virtual ~ResourceLibrary() = default;
    // An override should keep the library's contract: 1 with the three values written, or 0 with
    // all three left as they were.
    virtual std::int32_t Call_dlg100(QWidget* owner, std::int16_t digitCount,
                                     std::int16_t& zeroMode, std::int16_t& shift,
                                     std::int16_t& fillZero);
    virtual std::int32_t Call_dlg110(QWidget* owner, std::int32_t kind, const QByteArray& text);
    virtual std::int32_t Call_dlg111(QWidget* owner, VelkP4Res::DateRecord& date);
    // An empty string means that the user cancelled, and the same holds for the folder dialog.
    virtual QString Velk3FileDlg(QWidget* owner, std::int32_t flags, const QByteArray& filter,
                                 const QString& initialName, const QByteArray& title);
    virtual QString Velk3FolderDlg(QWidget* owner, const QByteArray& prompt);
    virtual std::int32_t Velk3ChooseColor(QWidget* owner, std::int32_t& colour,
                                          VelkP4Res::CustomColourTable& customColours);
    virtual QByteArray GetOsInfo();
    virtual std::int32_t LenB_ASCII(const QByteArray& text);
    // The start counts from 1, not from 0.
    virtual QByteArray MidB_ASCII(const QByteArray& text, std::int32_t start, std::int32_t count);
    // info is meaningful only after a result of 1; the library does not write it when the plug-in
    // cannot be read.
    virtual std::int32_t Velk4_GetPlgInfo(const QString& pluginPath, VelkP4Res::PluginInfo& info);
    virtual std::int32_t Velk4_SetPlgComment(const QString& pluginPath, QPlainTextEdit* notes);
    virtual std::int32_t Velk4_SetCorpAddList(const QString& pluginPath, QComboBox* list);
    virtual std::int32_t Velk4_DrawSeiriken(const QString& pluginPath, QPainter* dc,
                                            const QByteArray& stopName, const QByteArray& dateText,
                                            const QByteArray& timeText, std::int32_t routeNumber,
                                            std::int16_t ticketNumber, std::int16_t stopIndex,
                                            std::int16_t companyIndex);
};

using ResourceLibrarySeam = Seam<ResourceLibrary, ResourceLibrary>;
inline ResourceLibrary& resourceLibrary() { return ResourceLibrarySeam::get(); }
