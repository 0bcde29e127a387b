#pragma once

namespace plinkett {

/// A track is named by its category and its number within it, counted from 1.
enum class TrackCategory { MAIN, MISSION };

} // namespace plinkett
