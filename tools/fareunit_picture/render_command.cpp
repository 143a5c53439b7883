// render: the panel at one stop of a route, as the simulator's window shows it.

#include <cmath>

#include "tools/fareunit_picture/picture_commands.h"
#include "tools/fareunit_picture/unit_opening.h"

int renderPanel(const Invocation& call) {
    const std::optional<QString> output = outputOf(call);
    const std::optional<int> scale = scaleOf(call);
    if (!output || !scale) return kUsage;
    int stop = 1;
    if (call.isSet(QStringLiteral("stop"))) {
        // The route is not open yet, so this only demands a positive number that is not absurdly
        // large. The real limit, the route's stop count, is checked after loading.
        const std::optional<int> k = wholeNumber(call.value(QStringLiteral("stop")), 1, 32767);
        if (!k) {
            call.io.error({}, QStringLiteral("--stop は 1 以上の停留所の番号で指定してください。"));
            return kUsage;
        }
        stop = *k;
    }
    int status = kUsage;
    const std::unique_ptr<HeadlessUnit> unit = openUnitWithRoute(call, status);
    if (!unit) return status;
    // The count is compared first, so a stop beyond the route is refused without stepping through
    // it.
    if (stop > unit->stopCount() || !unit->stepTo(stop)) {
        call.io.error(call.files.first(),
                      QStringLiteral("停留所 %1 まで送れません（停留所は %2 まで）。")
                          .arg(stop)
                          .arg(unit->stopCount()));
        return kProblem;
    }
    if (call.isSet(QStringLiteral("after"))) {
        bool ok = false;
        const double seconds = call.value(QStringLiteral("after")).toDouble(&ok);
        // The negated comparison also refuses NaN. An accepted 2.5 seconds becomes 120 frames of
        // 1/48 s in the loop below, and 0 leaves the panel as it is just after the step.
        if (!ok || !(seconds >= 0) || seconds > 3600) {
            call.io.error({}, QStringLiteral("--after は 0 から 3600 の秒数で指定してください。"));
            return kUsage;
        }
        // Frame by frame, as a recording moves the clock.
        for (long f = std::lround(seconds * kDisplayFramesPerSecond); f > 0; --f)
            unit->advance(1000.0 / kDisplayFramesPerSecond);
    }
    // The scale enlarges only the finished picture; the stepping and the clock do not depend on
    // it. A failed write ends with kUsage.
    return call.io.write(*output, pngBytes(unit->panelImage(*scale))) ? kDone : kUsage;
}
