#pragma once

#include <functional>
#include <vector>

// Times one call repeated: the median and the slowest, in ms.
struct CallTiming
{
    double medianMs = 0;
    double worstMs = 0;

    static CallTiming of(const std::function<void()> &call, int times);
};

// A call and its reference timed in turn, each run once per round, so that
// whatever else the machine does meanwhile weighs on both alike.
struct PairTiming
{
    CallTiming call;
    CallTiming reference;

    // call / reference of the medians; negative without a reference.
    double ratio() const { return reference.medianMs > 0 ? call.medianMs / reference.medianMs : -1; }

    // prepare, when given, runs untimed before each call.
    static PairTiming of(const std::function<void()> &call, const std::function<void()> &reference, int rounds,
                         const std::function<void()> &prepare = {});
};

// The value at fraction p (0..1) of the sorted samples; 0 for none.
double percentile(std::vector<double> v, double p);

// Runs the event loop in steps of stepMs until done() holds; false when
// limitMs passed first.
bool waitFor(const std::function<bool()> &done, int limitMs, int stepMs);
