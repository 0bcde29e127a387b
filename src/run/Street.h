#pragma once

namespace plinkett {

/// The line that buildings, cars and rows of stars stand on. The runner's box stops a little above it.
constexpr double GROUND_Y = 446;
constexpr double ROOM_WIDTH = 1152;

} // namespace plinkett
