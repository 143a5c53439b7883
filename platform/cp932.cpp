#include "platform/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace cp932 {

// The ICU-backed "windows-31j" maps "～" to 81 60 and "－" to 81 7C as the Windows code page does;
// plain "Shift_JIS" tables differ there, so only this name is used.
static constexpr const char* kCodecName = "windows-31j";

QByteArray encode(QStringView text) {
    QStringEncoder encoder(kCodecName);
    return encoder.encode(text);
}

QString decode(QByteArrayView bytes) {
    QStringDecoder decoder(kCodecName);
    return decoder.decode(bytes);
}

}  // namespace cp932
