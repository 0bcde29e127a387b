/*
 * Measures what one frame of the headless game costs in thread time, allocations and drawing, and
 * sums up a log of such costs against fixed limits.
 */
#include "bench/FrameLog.h"

#include "bench/Heap.h"
#include "bench/Meters.h"
#include "frame/GameSettings.h"

#include <algorithm>

namespace plinkett::bench {

namespace {

// One percent of a frame: with frames of 1/60 s that would be about 167 us.
constexpr double MICROSECONDS_LIMIT = 0.01 * FRAME_SECONDS * MICROSECONDS_PER_SECOND;
constexpr double BATCH_LIMIT = 16;

} // namespace

FrameCost FrameCost::measure(HeadlessGame& a_game)
{
    const std::size_t allocationsBefore = Heap::now().allocations;
    const double start = threadSeconds();
    const DrawList& list = a_game.step().draw();
    // Braces evaluate from left to right, so the clock is read before the other figures are
    // gathered.
    return {(threadSeconds() - start) * MICROSECONDS_PER_SECOND,
            static_cast<double>(Heap::now().allocations - allocationsBefore),
            static_cast<double>(list.batches().size()),
            static_cast<double>(list.vertices().size()) / DrawList::VERTICES_PER_QUAD};
}

std::vector<double> FrameLog::all(double FrameCost::*a_figure) const
{
    std::vector<double> figures(_count);
    std::ranges::transform(std::span(_frames).first(_count), figures.begin(), a_figure);
    return figures;
}

void FrameLog::reportTo(Report& a_report) const
{
    const std::vector<double> times = all(&FrameCost::microseconds);
    // An empty log throws here, before the maximum below is taken of nothing.
    a_report.row("logic and draw list, median", median(times), Report::MICROSECONDS);
    a_report.row("logic and draw list, 99th percentile", percentile(times, 0.99), Report::MICROSECONDS,
                 MICROSECONDS_LIMIT);
    a_report.row("allocations, most in a frame", std::ranges::max(all(&FrameCost::allocations)), Report::COUNT, 0);
    a_report.row("batches, median", median(all(&FrameCost::batches)), Report::COUNT, BATCH_LIMIT);
}

} // namespace plinkett::bench
