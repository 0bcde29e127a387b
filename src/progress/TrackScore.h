#pragma once

#include <array>
#include <cstdint>

namespace plinkett {

/// The record of one track.
struct TrackScore
{
    std::uint32_t highscore = 0;
    std::uint32_t highscoreNoSaveMe = 0;
    std::uint32_t stars = 0; ///< The most of one run.
    bool hasBronzeTrophy = false;
    bool hasSilverTrophy = false;
    bool hasGoldTrophy = false;

    /// For reaching days 2, 3 and 4 of a mission track.
    static constexpr std::array TROPHIES{&TrackScore::hasBronzeTrophy, &TrackScore::hasSilverTrophy,
                                         &TrackScore::hasGoldTrophy};
};

} // namespace plinkett
