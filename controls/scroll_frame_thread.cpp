/*
 * Sleeps until the next frame is due, moves the motion on by the measured time and draws only when
 * the whole pixel has changed. The loop holds the mutex except while it waits, so stop() gets in
 * only between frames and must not be called from the draw callback.
 */
#include "controls/scroll_frame_thread.h"

#if defined(__linux__)
#include <pthread.h>
#endif

namespace {

// A frame wakes this much after the moment it was computed for, so that the strip has surely
// reached the pixel when the elapsed time is measured.
constexpr double kLateMs = 0.01;

double msBetween(ScrollFrameThread::Clock::time_point from,
                 ScrollFrameThread::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

void ScrollFrameThread::start(const Run& run, Draw draw) {
    // With no thread left, the fields below can be set without the lock.
    stop();
    run_ = run;
    draw_ = std::move(draw);
    stopping_ = false;
    stripX_.store(run.motion.stripX(), std::memory_order_release);
    thread_ = std::thread([this] { loop(); });
}

ScrollFrameThread::Run ScrollFrameThread::stop() {
    if (thread_.joinable()) {
        {
            // Set under the lock, so the flag cannot change between the loop's check and its
            // sleep, which would lose the wake-up.
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
        draw_ = nullptr;
    }
    return run_;
}

void ScrollFrameThread::loop() {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), "DotLineScroll");
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        // From position 432 at Speed 100, with default rules and gaps, this waits 16.01 ms; the
        // strip moves about 0.51 pixels and lands on 431.
        const double waitMs =
            run_.motion.msToNextFrame(run_.speed, run_.minGapMs, run_.maxGapMs) + kLateMs;
        const auto due = run_.lastFrame + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double, std::milli>(waitMs));
        if (wake_.wait_until(lock, due, [this] { return stopping_; })) break;
        const auto now = Clock::now();
        run_.motion.advance(msBetween(run_.lastFrame, now), run_.speed, run_.pauseMs);
        run_.lastFrame = now;
        const int x = run_.motion.stripX();
        if (x != stripX_.load(std::memory_order_relaxed)) {
            draw_(x);
            stripX_.store(x, std::memory_order_release);
        }
    }
}
