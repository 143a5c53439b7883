#pragma once

// One scroll step of the device's display: the strip moved once per tick of the system timer,
// 64 steps a second. The motion here is advanced by elapsed time, so it keeps that speed at any
// frame rate.
inline constexpr double kScrollStepMs = 15.625;

// How a variant of the display scrolls.
struct ScrollRules {
    // Each step moves (Speed ÷ 200) + Speed / 200 pixels; without it Speed / 200 only.
    bool wholePixelsAndFraction = true;
    // A new pass begins once the strip's right end is this far past the line's left edge.
    int runOut = 0;
};

// Pixels the strip moves per step at the given Speed.
double scrollStepPixels(int speed, const ScrollRules& rules);

// The position of a scrolling strip over time: passes from the right edge until the strip has
// left the line, each followed by a pause.
class ScrollMotion {
public:
    explicit ScrollMotion(ScrollRules rules = {}) : rules_(rules) {}

    // Starts a pass at once: the strip's left edge at the line's right edge.
    void start(int lineWidth, int stripWidth);
    // Moves on by elapsedMs at the given Speed. A pass that ends puts the strip back at the right
    // edge and begins a pause of pauseMs; time spent in the pause does not move the strip.
    void advance(double elapsedMs, int speed, int pauseMs);

    // The strip's left edge, on whole pixels.
    int stripX() const;
    bool paused() const { return pauseLeftMs_ > 0; }
    double pauseLeftMs() const { return pauseLeftMs_; }
    // Milliseconds until the strip lands on its next whole pixel at the given Speed; 0 when that is
    // at once or when it does not move left.
    double msToNextPixel(int speed) const;
    // Milliseconds until the next frame: the rest of a pause, or the time to the next whole pixel
    // but no sooner than minGapMs (a frame of the screen) and no later than maxGapMs.
    double msToNextFrame(int speed, double minGapMs, double maxGapMs) const;

private:
    ScrollRules rules_;
    int lineWidth_ = 0, stripWidth_ = 0;
    double position_ = 0;
    double pauseLeftMs_ = 0;
};
