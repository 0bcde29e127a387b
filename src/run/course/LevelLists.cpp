/*
 * Builds the lists of room names that a course is made from. Both kinds go through `appendGroups`,
 * which sets an empty room and a star room behind each four levels, so that a pass is a row of
 * six-room groups. A mission takes its levels from a fixed table, while the main track follows a
 * fixed opening with levels from a shuffled range.
 */
#include "run/course/LevelLists.h"

#include "frame/GameHelper.h"
#include "frame/GameSettings.h"

#include <array>
#include <numeric>
#include <span>

namespace plinkett {

namespace {

// The spawn rules count in sixes as well and expect the empty room at remainder 4, so another size
// here would put them out of step.
constexpr std::size_t LEVELS_PER_GROUP = 4;
using Day = std::array<int, 16>;

// clang-format off
constexpr std::array<Day, GameSettings::tracksMissionNum> MISSION_TRACKS{{
    {  1,   2,   3,   4,     6,   7,   8,   9,    11,  12, 101,  14,    16, 102,  18,  19},
    { 13,  17, 103,  24,    26, 104,  28,  29,    23,  27,  33, 106,    30, 107,  38, 108},
    { 31,  32, 109,  34,    37, 111,  39,  41,    42,  43, 113,  45,   114, 115,  49, 116},
    {117, 118,  48,  50,    52,  53,  54,  55,    44,  47,  51,  57,   120, 121, 122,  62},
    {123, 124,  61,  64,   126,  67,  68, 127,    65,  66, 128,  71,    73,  74,  75, 130},
    { 69, 131, 132,  78,   133,  81, 134,  83,    72,  76,  80,  82,   136,  87,  88, 137},
    { 85, 139,  89, 140,   141,  93, 142, 143,    86,  90,  92, 144,    97, 146,  99, 100},
    { 94,  95,  98, 148,    69,  68, 150, 151,    99, 152, 153,  69,    49,  39, 155,  19},
    {156,  88, 157,  68,   159,  38,  28,  18,     7, 109, 119,  37,   129,  67, 139,  87},
    {148, 138,  36,  46,   118,  76,  86,  96,   157,  15, 147,  35,    65,  75, 127, 117},
    { 94,  84, 106,  64,   126,  34,  24,  14,   105,  83, 115,  63,   125,  33, 135, 145},
    { 92,  82, 154, 144,    42, 124, 114,  12,    91, 113,  71, 123,   133,  31, 143,  11},
    { 90,  80,  70, 122,   132,  30,  20, 142,   101,  36, 104, 107,    48, 110,  54, 113},
    { 64, 151,  70, 141,    79,  82, 121, 111,    14,  18, 100,  28,   110, 120,  44,  48},
    { 52, 118, 122, 126,   130,  76,  80, 134,   125,  15, 130,  25,    35, 140,  45, 145},
}};

// Sixteen levels and four pairs of star field rooms make the 24 of `OPENING_ROOMS`, which has to
// follow any change of length.
constexpr Day MAIN_TRACK_OPENING
    {  1,   2,  14,   3,     8,  28,  44,  29,    15,   6,   7,  17,    19,   4,  13, 103};
// clang-format on

constexpr int FIRST_RANDOM_LEVEL = 100;
constexpr int LAST_RANDOM_LEVEL = 160;
constexpr std::size_t RANDOM_GROUPS = 8;

/// Each group of levels is followed by the two rooms of the star field.
void appendGroups(LevelList& a_list, std::span<const int> a_levels)
{
    for (std::size_t i = 0; i < a_levels.size(); ++i) {
        a_list.push_back("level_" + std::to_string(a_levels[i]));
        if ((i + 1) % LEVELS_PER_GROUP == 0) {
            a_list.emplace_back(EMPTY_ROOM);
            a_list.emplace_back(STAR_ROOM);
        }
    }
}

} // namespace

LevelList initMissionLevels(unsigned a_trackNum)
{
    LevelList list;
    // Track numbers start at 1. A 0 wraps round to a huge index, and `at` throws.
    appendGroups(list, MISSION_TRACKS.at(a_trackNum - 1));
    return list;
}

LevelList initTrackLevels()
{
    std::vector<int> drawn(LAST_RANDOM_LEVEL - FIRST_RANDOM_LEVEL + 1);
    std::iota(drawn.begin(), drawn.end(), FIRST_RANDOM_LEVEL);
    GameHelper::shuffleVector(drawn);

    LevelList list;
    appendGroups(list, MAIN_TRACK_OPENING);
    for (std::size_t group = 0; group < RANDOM_GROUPS; ++group) {
        // Each group starts five places after the last and takes four: group 0 has places 0 to 3,
        // group 1 has 5 to 8, and group 7 ends at 38, well within the 61 drawn. No level comes
        // twice among them.
        appendGroups(list, std::span(drawn).subspan(group * (LEVELS_PER_GROUP + 1), LEVELS_PER_GROUP));
    }
    return list;
}

} // namespace plinkett
