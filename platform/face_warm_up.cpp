#include "platform/face_warm_up.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThread>

#include "platform/japanese_faces.h"

std::future<void> warmUpFaces() {
    // With one processor to run on, the thread would only take turns with the GUI thread: the
    // windows would show later and the first paint would come no sooner, so the first text
    // reads the fonts itself.
    if (QThread::idealThreadCount() < 2) return {};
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
