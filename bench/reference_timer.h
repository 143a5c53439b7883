#pragma once

// Runs a measured step and its reference one after the other in every iteration, so that both
// meet the same machine at the same moment: a busy neighbour or a slower clock shifts both alike,
// and their ratio holds where absolute times drift. The benchmark's own time is the measured
// step's (register it with UseManualTime()); the counters carry the reference's time per
// iteration, "<name>_us", and the ratio of the two, "ratio_to_<name>". The CPU column counts both
// steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

template <class Measured, class Reference>
void runAgainstReference(benchmark::State& state, const std::string& referenceName,
                         Measured&& measured, Reference&& reference) {
    using Clock = std::chrono::steady_clock;
    double measuredSeconds = 0, referenceSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        reference();
        const Clock::time_point t1 = Clock::now();
        measured();
        const Clock::time_point t2 = Clock::now();
        const double step = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(step);
        measuredSeconds += step;
        referenceSeconds += std::chrono::duration<double>(t1 - t0).count();
    }
    const auto n = static_cast<double>(state.iterations());
    if (n == 0 || referenceSeconds <= 0) return;
    state.counters[referenceName + "_us"] = 1e6 * referenceSeconds / n;
    state.counters["ratio_to_" + referenceName] = measuredSeconds / referenceSeconds;
}
