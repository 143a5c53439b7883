// Parts of the library that are not built yet answer as a cancelled dialog or a refused plug-in.
#include "reslib/velkp4res.h"

namespace VelkP4Res {

std::int32_t Call_dlg111(QWidget*, DateRecord&) { return 0; }

std::int32_t Velk4_GetPlgInfo(const QByteArray&, PluginInfo&) { return 0; }

std::int32_t Velk4_SetPlgComment(const QByteArray&, QPlainTextEdit*) { return 0; }

std::int32_t Velk4_SetCorpAddList(const QByteArray&, QComboBox*) { return 0; }

std::int32_t Velk4_DrawSeiriken(const QByteArray&, QPainter*, const QByteArray&, const QByteArray&,
                                const QByteArray&, std::int32_t, std::int16_t, std::int16_t,
                                std::int16_t) {
    return 0;
}

}  // namespace VelkP4Res
