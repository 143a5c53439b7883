#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "controls/scroll_motion.h"

// A running scroll moved on by a thread of its own: it sleeps until the strip lands on its next
// whole pixel (or the pause ends), moves the motion on by the time that really passed and draws
// the strip's new place. The user-interface thread then sleeps while the name runs, and a busy
// moment there does not hold the line up. Whoever draws must be safe to call from that thread.
class ScrollFrameThread {
public:
    using Clock = std::chrono::steady_clock;
    // A scroll as it stands at a frame, and how it goes on.
    struct Run {
        ScrollMotion motion;
        int speed = 0;
        int pauseMs = 0;
        double minGapMs = 16;    // no two frames closer than this (a frame of the screen)
        double maxGapMs = 1000;  // no longer between frames than this
        Clock::time_point lastFrame;
    };
    // Called on the thread with each new whole-pixel place of the strip.
    using Draw = std::function<void(int stripX)>;

    ScrollFrameThread() = default;
    ~ScrollFrameThread() { stop(); }
    ScrollFrameThread(const ScrollFrameThread&) = delete;
    ScrollFrameThread& operator=(const ScrollFrameThread&) = delete;

    // Runs the scroll from its last frame on; a running one is stopped first.
    void start(const Run& run, Draw draw);
    // Stops the thread and gives the scroll back as it stood at its last frame, which is what the
    // line shows. Nothing is drawn after it returns. A thread not running gives back its last run.
    Run stop();
    bool running() const { return thread_.joinable(); }
    // The place last drawn.
    int stripX() const { return stripX_.load(std::memory_order_acquire); }

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    Run run_;
    Draw draw_;
    std::atomic<int> stripX_{0};
    std::thread thread_;
};
