#pragma once

#include "engine/core/Geometry.h"

namespace plinkett {

/// The line that buildings, cars and rows of stars stand on. The runner's box stops a little above it.
constexpr double GROUND_Y = 446;
constexpr double ROOM_WIDTH = 1152;
/// Where the view keeps the runner.
constexpr double RUNNER_STAGE_X = 200;
/// Half of his hit box.
constexpr Point RUNNER_BOX{20, 20};

} // namespace plinkett
