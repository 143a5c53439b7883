#include "controls/scroll_motion.h"

#include <algorithm>
#include <cmath>

double scrollStepPixels(int speed, const ScrollRules& rules) {
    const double fraction = speed / 200.0;
    return rules.wholePixelsAndFraction ? speed / 200 + fraction : fraction;
}

void ScrollMotion::start(int lineWidth, int stripWidth) {
    lineWidth_ = lineWidth;
    stripWidth_ = stripWidth;
    position_ = lineWidth;
    pauseLeftMs_ = 0;
}

void ScrollMotion::advance(double elapsedMs, int speed, int pauseMs) {
    if (elapsedMs <= 0) return;
    if (pauseLeftMs_ > 0) {
        const double used = std::min(elapsedMs, pauseLeftMs_);
        pauseLeftMs_ -= used;
        elapsedMs -= used;
        if (pauseLeftMs_ > 0 || elapsedMs <= 0) return;
    }
    position_ -= elapsedMs / kScrollStepMs * scrollStepPixels(speed, rules_);
    if (stripX() <= -(stripWidth_ + rules_.runOut)) {
        position_ = lineWidth_;
        pauseLeftMs_ = std::max(pauseMs, 0);
    }
}

int ScrollMotion::stripX() const {
    // A negative Speed moves the strip right without end; keep the pixel within int range.
    return static_cast<int>(std::clamp(std::floor(position_), -1e9, 1e9));
}

double ScrollMotion::msToNextPixel(int speed) const {
    const double perMs = scrollStepPixels(speed, rules_) / kScrollStepMs;
    if (perMs <= 0) return 0;
    // Moving left, the landed pixel changes as soon as the position drops below a whole number.
    return (position_ - std::floor(position_)) / perMs;
}

double ScrollMotion::msToNextFrame(int speed, double minGapMs, double maxGapMs) const {
    if (paused()) return pauseLeftMs_;
    return std::clamp(msToNextPixel(speed), minGapMs, maxGapMs);
}
