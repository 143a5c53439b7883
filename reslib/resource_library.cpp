/*
 * Forwards the calls made on a ResourceLibrary object to the free functions of the same names in
 * VelkP4Res, with the arguments in the same order and the result passed back as it comes. Nothing
 * is checked, converted or stored here, so reference parameters are written by the library
 * function itself. The VelkP4Res:: qualifier is essential: inside a member function the bare name
 * finds the member first, and the call would run into itself without end.
 */
#include "reslib/resource_library.h"

// The last three parameters share one type, so a swapped pair would still compile and put the
// settings into the wrong variables.
std::int32_t ResourceLibrary::Call_dlg100(QWidget* owner, std::int16_t digitCount,
                                          std::int16_t& zeroMode, std::int16_t& shift,
                                          std::int16_t& fillZero) {
    return VelkP4Res::Call_dlg100(owner, digitCount, zeroMode, shift, fillZero);
}
std::int32_t ResourceLibrary::Call_dlg110(QWidget* owner, std::int32_t kind,
                                          const QByteArray& text) {
    return VelkP4Res::Call_dlg110(owner, kind, text);
}
std::int32_t ResourceLibrary::Call_dlg111(QWidget* owner, VelkP4Res::DateRecord& date) {
    return VelkP4Res::Call_dlg111(owner, date);
}
// The flags are handed on for the sake of the signature; the library function leaves that
// parameter unnamed and does not use it.
QString ResourceLibrary::Velk3FileDlg(QWidget* owner, std::int32_t flags, const QByteArray& filter,
                                      const QString& initialName, const QByteArray& title) {
    return VelkP4Res::Velk3FileDlg(owner, flags, filter, initialName, title);
}
QString ResourceLibrary::Velk3FolderDlg(QWidget* owner, const QByteArray& prompt) {
    return VelkP4Res::Velk3FolderDlg(owner, prompt);
}
// A result of 0 means that colour is unchanged, but customColours is written even then.
std::int32_t ResourceLibrary::Velk3ChooseColor(QWidget* owner, std::int32_t& colour,
                                               VelkP4Res::CustomColourTable& customColours) {
    return VelkP4Res::Velk3ChooseColor(owner, colour, customColours);
}
QByteArray ResourceLibrary::GetOsInfo() { return VelkP4Res::GetOsInfo(); }
std::int32_t ResourceLibrary::LenB_ASCII(const QByteArray& text) {
    return VelkP4Res::LenB_ASCII(text);
}
QByteArray ResourceLibrary::MidB_ASCII(const QByteArray& text, std::int32_t start,
                                       std::int32_t count) {
    return VelkP4Res::MidB_ASCII(text, start, count);
}
std::int32_t ResourceLibrary::Velk4_GetPlgInfo(const QString& pluginPath,
                                               VelkP4Res::PluginInfo& info) {
    return VelkP4Res::Velk4_GetPlgInfo(pluginPath, info);
}
std::int32_t ResourceLibrary::Velk4_SetPlgComment(const QString& pluginPath,
                                                  QPlainTextEdit* notes) {
    return VelkP4Res::Velk4_SetPlgComment(pluginPath, notes);
}
std::int32_t ResourceLibrary::Velk4_SetCorpAddList(const QString& pluginPath, QComboBox* list) {
    return VelkP4Res::Velk4_SetCorpAddList(pluginPath, list);
}
// The ticket number, stop index and company index are all 16-bit, so only their order here tells
// them apart.
std::int32_t ResourceLibrary::Velk4_DrawSeiriken(
    const QString& pluginPath, QPainter* dc, const QByteArray& stopName, const QByteArray& dateText,
    const QByteArray& timeText, std::int32_t routeNumber, std::int16_t ticketNumber,
    std::int16_t stopIndex, std::int16_t companyIndex) {
    return VelkP4Res::Velk4_DrawSeiriken(pluginPath, dc, stopName, dateText, timeText, routeNumber,
                                         ticketNumber, stopIndex, companyIndex);
}
