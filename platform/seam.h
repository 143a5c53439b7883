#pragma once

// A seam is a process-wide service with a real implementation that tests can replace.
// Seam<Clock, SystemClock>::get() returns the replacement when one is installed, else the real one.
template <class InterfaceT, class Real>
class Seam {
public:
    using Interface = InterfaceT;
    static Interface& get() {
        if (current_) return *current_;
        static Real real;
        return real;
    }
    // Installs a replacement (nullptr: the real one again) and returns the one it displaced.
    static Interface* replace(Interface* replacement) {
        Interface* previous = current_;
        current_ = replacement;
        return previous;
    }

private:
    inline static Interface* current_ = nullptr;
};

// Installs a replacement for the lifetime of a scope and then puts back whatever was installed
// before it, so replacements nest (tests). A test double holds one as a member, given `this`.
template <class S>
class ScopedReplacement {
public:
    explicit ScopedReplacement(typename S::Interface* replacement)
        : previous_(S::replace(replacement)) {}
    ~ScopedReplacement() { S::replace(previous_); }
    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;

private:
    typename S::Interface* previous_;
};
