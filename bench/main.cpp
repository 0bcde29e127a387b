/*
 * Runs the benchmarks named on the command line, or the whole table if none are named, and sums
 * them up in one shared report. Names are checked before the first measurement, so a wrong one
 * fails at once. Exceptions thrown on the way end in main() as a message and a failing exit code.
 */
#include "bench/Benchmarks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace plinkett::bench {
namespace {

struct Benchmark
{
    std::string_view name;
    void (*measure)(Report&);
};

/// Those that fork come first, while this process is small and has no threads.
constexpr std::array<Benchmark, 9> BENCHMARKS{{
    {"launch", measureLaunch},
    {"memory", measurePeakMemory},
    {"menus", measureMenus},
    {"start", measureRunStart},
    {"stars", measureStarField},
    {"hour", measureHourOfPlay},
    {"trips", measureTrips},
    {"frame", measureWholeFrame},
    {"software", measureSoftwareFrame},
}};

void run(const std::vector<std::string_view>& a_names)
{
    for (const std::string_view name : a_names) {
        if (std::ranges::count(BENCHMARKS, name, &Benchmark::name) == 0) {
            throw std::runtime_error("there is no benchmark \"" + std::string(name) + "\"");
        }
    }
    Report report;
    // Table order wins over argument order, and a name given twice runs once: "frame launch frame"
    // measures launch, then frame.
    for (const auto& [name, measure] : BENCHMARKS) {
        if (a_names.empty() || std::ranges::count(a_names, name) > 0) {
            measure(report);
        }
    }
    report.summarize();
}

} // namespace
} // namespace plinkett::bench

int main(int a_count, char** a_arguments)
{
    try {
        plinkett::bench::run({a_arguments + 1, a_arguments + a_count});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
