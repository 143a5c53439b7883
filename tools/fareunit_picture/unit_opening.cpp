/*
 * Turns a command's options into a simulator with its route loaded, and holds the checks on scale
 * and output and the PNG encoding that go with it. The settings file and the route are checked
 * first, and only then is the unit built and given the route. A failed check is reported through
 * call.io and comes back as an empty result.
 */
#include "tools/fareunit_picture/unit_opening.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include "tools/fareunit_tool/tool_commands.h"

std::unique_ptr<HeadlessUnit> openUnitWithRoute(const Invocation& call, int& exitStatus) {
    // The early returns below keep this status; a route the unit refuses changes it to kProblem,
    // and success to kDone.
    exitStatus = kUsage;
    const QString settings = call.value(QStringLiteral("settings"));
    if (!settings.isEmpty() && !QFileInfo(settings).isFile()) {
        call.io.error(settings, QStringLiteral("設定ファイルがありません。"));
        return nullptr;
    }
    // The call must hold at least one file, as first() needs a list that is not empty.
    const QString& route = call.files.first();
    std::optional<QByteArray> piped;
    if (route == QStringLiteral("-")) {
        piped = call.io.read(route, kMaxDataFileBytes);
        if (!piped) return nullptr;
    } else if (!QFileInfo(route).isFile()) {
        call.io.error(route, QStringLiteral("運賃データがありません。"));
        return nullptr;
    }
    auto unit = std::make_unique<HeadlessUnit>(settings);
    // Messages present right after construction are passed on as warnings and do not stop the
    // load.
    for (const QString& m : unit->takeMessages())
        call.io.warn(settings, QStringLiteral("シミュレーターの表示: ") + m);
    if (const std::optional<QString> refused =
            piped ? unit->loadRouteBytes(*piped) : unit->loadRoute(route)) {
        call.io.error(shownPath(route),
                      QStringLiteral("シミュレーターが読み込めません: ") + *refused);
        exitStatus = kProblem;
        return nullptr;
    }
    exitStatus = kDone;
    return unit;
}

std::optional<int> scaleOf(const Invocation& call) {
    if (!call.isSet(QStringLiteral("scale"))) return 1;
    const std::optional<int> scale = wholeNumber(call.value(QStringLiteral("scale")), 1, 8);
    if (!scale) call.io.error({}, QStringLiteral("--scale は 1 から 8 の整数で指定してください。"));
    return scale;
}

std::optional<QString> outputOf(const Invocation& call) {
    const QString output = call.value(QStringLiteral("output"));
    if (output.isEmpty()) {
        call.io.error({}, QStringLiteral("書き出すファイルを -o で指定してください。"));
        return std::nullopt;
    }
    return output;
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}
