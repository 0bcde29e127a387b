#pragma once

#include <vector>

namespace plinkett::bench {

constexpr double MILLISECONDS_PER_SECOND = 1e3;
constexpr double MICROSECONDS_PER_SECOND = 1e6;

double wallSeconds();
/// Stands still while the thread waits for a core, so other programs disturb it far less than the wall clock.
double threadSeconds();

// Of this process.
double residentMegabytes();
double peakResidentMegabytes();

/// The value that this share of the values does not exceed.
double percentile(std::vector<double> a_values, double a_share);
double median(std::vector<double> a_values);

} // namespace plinkett::bench
