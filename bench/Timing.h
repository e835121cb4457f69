#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

// How the benchmarks time their work: milliseconds of wall time, and the median of runs.

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

inline std::vector<double> repeat(int times, const std::function<void()> &work)
{
    std::vector<double> runs;
    for (int i = 0; i < times; ++i)
        runs.push_back(timeMs(work));
    return runs;
}
