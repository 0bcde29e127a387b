#pragma once

#include "engine/display/Container.h"

#include <cstdint>

namespace plinkett {

/// One row of the statistics. It writes only the number: the labels are in the frame's picture.
class StatsBar : public Container
{
public:
    StatsBar(Point a_pos, std::uint64_t a_value);
};

} // namespace plinkett
