/*
 * Reads the clocks of the system and the memory of this process, and picks percentiles from lists
 * of figures.
 */
#include "bench/Meters.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace plinkett::bench {

namespace {

double readClock(clockid_t a_clock)
{
    timespec time{};
    clock_gettime(a_clock, &time);
    return std::chrono::duration<double>(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec))
        .count();
}

// A line with 5120 kB gives 5120 * 1024 / 1e6 = 5.24 MB: std::stod skips the blanks after the
// field's name and stops at the unit. A field that is not there throws.
double statusMegabytes(const std::string& a_field)
{
    constexpr double BYTES_PER_UNIT = 1024;
    constexpr double BYTES_PER_MEGABYTE = 1e6;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(a_field)) {
            return std::stod(line.substr(a_field.size())) * BYTES_PER_UNIT / BYTES_PER_MEGABYTE;
        }
    }
    throw std::runtime_error("the system does not report " + a_field);
}

} // namespace

double wallSeconds()
{
    return readClock(CLOCK_MONOTONIC);
}

double threadSeconds()
{
    return readClock(CLOCK_THREAD_CPUTIME_ID);
}

double residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes()
{
    return statusMegabytes("VmHWM:");
}

// Takes the nearest rank and never a value in between: half of 9 values is 4.5, so the fifth
// smallest, and half of 4 is the second smallest. The share must be above 0 and at most 1. The
// list is a copy because nth_element reorders it.
double percentile(std::vector<double> a_values, double a_share)
{
    if (a_values.empty()) {
        throw std::runtime_error("nothing was measured");
    }
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(a_share * static_cast<double>(a_values.size())));
    const auto value = a_values.begin() + (rank - 1);
    std::ranges::nth_element(a_values, value);
    return *value;
}

double median(std::vector<double> a_values)
{
    return percentile(std::move(a_values), 0.5);
}

} // namespace plinkett::bench
