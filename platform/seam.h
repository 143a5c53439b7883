#pragma once

// A seam is a process-wide service with a real implementation that tests can replace.
// Seam<Clock, SystemClock>::get() returns the replacement when one is installed, else the real one.
template <class Interface, class Real>
class Seam {
public:
    static Interface& get() {
        if (current_) return *current_;
        static Real real;
        return real;
    }
    static void replace(Interface* replacement) { current_ = replacement; }

private:
    inline static Interface* current_ = nullptr;
};

// Installs a replacement for the lifetime of a scope (tests).
template <class S, class Interface>
class ScopedReplacement {
public:
    explicit ScopedReplacement(Interface* replacement) { S::replace(replacement); }
    ~ScopedReplacement() { S::replace(nullptr); }
    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;
};
