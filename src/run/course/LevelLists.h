#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plinkett {

/// One entry for each room of a pass: the name of a level map, or one of the two names below.
using LevelList = std::vector<std::string>;

constexpr std::string_view EMPTY_ROOM = "empty";
constexpr std::string_view STAR_ROOM = "testLevelCash";

/// The main track's first rooms, which are always the same and are left out of its loop.
constexpr std::size_t OPENING_ROOMS = 24;

/// 24 rooms.
LevelList initMissionLevels(unsigned a_trackNum);
/// 72 rooms; those after the opening are drawn at random.
LevelList initTrackLevels();

} // namespace plinkett
