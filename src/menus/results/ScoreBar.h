#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "frame/TrackCategory.h"

namespace plinkett {

/// The sheet that a run's results are written on, with its origin at its centre. It starts out at 0, with its
/// trophies and its banner hidden.
class ScoreBar : public Container
{
public:
    explicit ScoreBar(TrackCategory a_trackCategory);

    /// A mission's bar has no place for the score.
    void showNumbers(std::int32_t a_score, std::uint32_t a_stars);
    /// Counted from bronze, which is 0.
    void revealTrophy(std::size_t a_index);
    void revealBanner();

private:
    struct TrophyPlace
    {
        std::shared_ptr<Image> reachDay;
        std::shared_ptr<Image> trophy;
    };

    void addScore();
    void addStars(Point a_starCenter, double a_numberRight);
    void addTrophyPlaces();
    std::shared_ptr<TextField> addNumber(std::string a_name, Point a_rightEnd);

    std::shared_ptr<TextField> _barTextScore;
    std::shared_ptr<TextField> _barTextStars;
    std::vector<TrophyPlace> _trophyPlaces;
    std::shared_ptr<Image> _banner;
};

} // namespace plinkett
