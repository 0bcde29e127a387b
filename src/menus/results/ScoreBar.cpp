/*
 * Lays out the results sheet in one of two forms: a main track gets the score and the stars, any
 * other track gets the stars and three places for trophies. Everything is built in the
 * constructor, and later calls only change numbers, visibility and scale. Both forms end in a
 * hidden banner, with a picture that depends on the track.
 */
#include "menus/results/ScoreBar.h"

#include "engine/animation/Clock.h"
#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"

namespace plinkett {

namespace {

constexpr TextStyle NUMBER{300, 56, Font::YELLOW, HAlign::Right};
constexpr TextStyle LABEL{200, 64, Font::YELLOW, HAlign::Left};
constexpr double LABEL_SCALE = 0.875;
constexpr double STAR_SCALE = 0.7;

constexpr Point LABEL_LEFT_END{-164, -50};
constexpr Point SCORE_RIGHT_END{164, -50};
constexpr Point MAIN_STAR_CENTER{-134, 25};
constexpr Point MISSION_STAR_CENTER{-70, -71};
constexpr double MISSION_STARS_RIGHT = 100;
constexpr Point BANNER_CENTER{0, 121};

struct Trophy
{
    std::string_view picture;
    std::string_view reachDay;
    Point center;
};

// The order is that of the index given to `revealTrophy`. A trophy has the same centre as the text
// that holds its place.
constexpr std::array<Trophy, 3> TROPHIES{{
    {"trophy_0001", "textReachDay2", {-115, 21}},
    {"trophy_0002", "textReachDay3", {0, 21}},
    {"trophy_0003", "textReachDay4", {115, 21}},
}};
constexpr double TROPHY_GROW_SECONDS = 1;

} // namespace

ScoreBar::ScoreBar(TrackCategory a_trackCategory)
{
    const bool isMain = a_trackCategory == TrackCategory::MAIN;
    addChild(makeCenteredImage("barTrackCompleteBorder"));
    if (isMain) {
        addScore();
        addStars(MAIN_STAR_CENTER, SCORE_RIGHT_END.x);
    } else {
        addStars(MISSION_STAR_CENTER, MISSION_STARS_RIGHT);
        addTrophyPlaces();
    }
    _banner = addChild(makeCenteredImage(isMain ? "textNewHighscore" : "textMissionCompleted", BANNER_CENTER));
    _banner->setVisible(false);
}

void ScoreBar::showNumbers(std::int32_t a_score, std::uint32_t a_stars)
{
    // Null on a mission's bar, which never calls `addScore`. The stars are added in both forms and
    // need no such check.
    if (_barTextScore) {
        _barTextScore->setNumber(a_score);
    }
    _barTextStars->setNumber(a_stars);
}

void ScoreBar::revealTrophy(std::size_t a_index)
{
    // `at` throws for an index without a place. On a main track's bar that is every index, as no
    // places are added there.
    const auto& [reachDay, trophy] = _trophyPlaces.at(a_index);
    reachDay->setVisible(false);
    trophy->setVisible(true);
    // Shrunk to nothing before the tween starts, so that the trophy grows from 0 and does not
    // flash up at full size. The easing overshoots 1 a little before it settles.
    trophy->setScale(0);
    SoundManager::playSound("achievementGot");
    sharedClock().tween(*trophy, TROPHY_GROW_SECONDS, Easing::EaseOutBack).scale(1);
}

void ScoreBar::revealBanner()
{
    _banner->setVisible(true);
    SoundManager::playSound("gem");
}

void ScoreBar::addScore()
{
    // `makeText` takes the top left corner, so half the scaled height is taken off: 64 * 0.875 / 2
    // = 28 puts the top at -78 and the middle at -50.
    const Point topLeft = LABEL_LEFT_END - Point{0, LABEL.height * LABEL_SCALE / 2};
    addChild(makeText(LABEL, "SCORE:", topLeft, LABEL_SCALE))->setName("barLabelScore");
    _barTextScore = addNumber("barTextScore", SCORE_RIGHT_END);
}

void ScoreBar::addStars(Point a_starCenter, double a_numberRight)
{
    addChild(makeCenteredImage("star1", a_starCenter))->setScale(STAR_SCALE);
    _barTextStars = addNumber("barTextStars", {a_numberRight, a_starCenter.y});
}

void ScoreBar::addTrophyPlaces()
{
    for (const Trophy& each : TROPHIES) {
        _trophyPlaces.push_back({addChild(makeCenteredImage(each.reachDay, each.center)),
                                 addChild(makeCenteredImage(each.picture, each.center))});
        _trophyPlaces.back().trophy->setVisible(false);
    }
}

std::shared_ptr<TextField> ScoreBar::addNumber(std::string a_name, Point a_rightEnd)
{
    // Turns the right end of the line into a top left corner: (164, -50) becomes (-136, -78). The
    // text is aligned right, so longer numbers grow to the left.
    auto number = addChild(makeText(NUMBER, "0", a_rightEnd - Point{NUMBER.width, NUMBER.height / 2}));
    number->setName(std::move(a_name));
    return number;
}

} // namespace plinkett
