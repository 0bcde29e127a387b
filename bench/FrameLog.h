#pragma once

#include "bench/Report.h"
#include "support/HeadlessGame.h"

namespace plinkett::bench {

/// The cost of one frame's logic and draw list.
struct FrameCost
{
    double microseconds;
    double allocations;
    double batches;
    double quads;

    /// Steps and draws the game once.
    static FrameCost measure(HeadlessGame& a_game);
};

/// The costs of a stretch of frames.
class FrameLog
{
public:
    /// Takes all its memory now, so that filling it does not look like growth of the game.
    explicit FrameLog(std::size_t a_capacity) : _frames(a_capacity) {}

    void add(const FrameCost& a_frame) { _frames.at(_count++) = a_frame; }
    bool isFull() const { return _count == _frames.size(); }

    std::vector<double> all(double FrameCost::*a_figure) const;
    /// Times, allocations and batches, each against the budget of a steady frame.
    void reportTo(Report& a_report) const;

private:
    std::vector<FrameCost> _frames;
    std::size_t _count = 0;
};

} // namespace plinkett::bench
