/*
 * Times calls with a monotonic timer in milliseconds and reduces the samples to a median and a
 * slowest value. PairTiming alternates a call and its reference within each round, after an
 * optional untimed prepare. percentile picks one sorted sample by fraction, and waitFor runs the
 * event loop in fixed steps until a condition holds or time runs out.
 */
#include "calltiming.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <vector>

CallTiming CallTiming::of(const std::function<void()> &call, int times)
{
    std::vector<double> samples;
    // std::max(1, times) guarantees at least one sample, so indexing below never touches an empty
    // vector, even for zero or negative times.
    for (int i = 0; i < std::max(1, times); ++i) {
        QElapsedTimer timer;
        timer.start();
        call();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    // For an even count this takes the upper middle: with 4 samples, index 2.
    return {samples[samples.size() / 2], samples.back()};
}

PairTiming PairTiming::of(const std::function<void()> &call, const std::function<void()> &reference, int rounds,
                          const std::function<void()> &prepare)
{
    std::vector<double> calls;
    std::vector<double> references;
    const auto timed = [](const std::function<void()> &f) {
        QElapsedTimer timer;
        timer.start();
        f();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    for (int i = 0; i < std::max(1, rounds); ++i) {
        if (prepare)
            prepare();
        calls.push_back(timed(call));
        references.push_back(timed(reference));
    }
    std::sort(calls.begin(), calls.end());
    std::sort(references.begin(), references.end());
    return {{calls[calls.size() / 2], calls.back()}, {references[references.size() / 2], references.back()}};
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    // Clamping to size - 1 keeps p = 1.0 in range; with 10 samples, p 0.5 gives index 5 and p 1.0
    // index 9.
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

bool waitFor(const std::function<bool()> &done, int limitMs, int stepMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        // The limit is checked only after done() fails, so a wait can overrun limitMs by up to one
        // step.
        if (timer.elapsed() > limitMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(stepMs, &loop, &QEventLoop::quit);
        // A local loop per step delivers queued signals and timers while waiting; the single shot
        // ends it after stepMs.
        loop.exec();
    }
    return true;
}
