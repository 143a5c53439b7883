#include "platform/face_warm_up.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/japanese_faces.h"

std::future<void> warmUpFaces() {
    // The font database may be read and used from any thread.
    return std::async(std::launch::async, [] {
        QFontDatabase::families();
        for (const QStringList& families : {gothicFamilies(), proportionalGothicFamilies()}) {
            QFont face;
            face.setFamilies(families);
            face.setPixelSize(12);
            QFontMetrics(face).height();
        }
    });
}
