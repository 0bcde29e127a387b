/*
 * Draws the Play button in one of two layouts, fixed by the category at construction. The main
 * layout has a highscore and is never locked; the mission layout has a track number and either
 * trophies or a lock. The text and trophy fields of the layout that was not built stay null, so
 * showTrack must branch on the category before it touches them. The lock's visibility is itself
 * the locked state that isLocked() reports.
 */
#include "menus/tracks/TrackBar.h"

#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "progress/GameProgress.h"

namespace plinkett {

namespace {

// From the top left corner of the frame.
constexpr Point TITLE_CENTER{145, 70};
constexpr Point TRACK_NUM_CENTER{225, 70};
constexpr Point RECORD_CENTER{381, 70};
constexpr Point CAPTION_CENTER{RECORD_CENTER.x, 46};
constexpr Point HIGHSCORE_CENTER{RECORD_CENTER.x, 88};
constexpr Point NEEDED_CENTER{367, 60};

constexpr TextStyle TRACK_NUM{90, 66, Font::TITAN_YELLOW_60, HAlign::Right, VAlign::Center, 50};
constexpr TextStyle NEEDED{90, 66, Font::TITAN_YELLOW_60, HAlign::Right, VAlign::Center, 60};
constexpr TextStyle HIGHSCORE{236, 40, Font::TITAN_YELLOW_35};
constexpr double HIGHSCORE_ROOM = 180; ///< A longer number is shrunk to this.

// `isWon` points to a member of TrackScore, so that one loop can read a different flag for each
// trophy. `x` is measured in the frame, like the centres above.
struct Trophy
{
    std::string_view picture;
    bool TrackScore::*isWon;
    double x;
};

constexpr std::array<Trophy, 3> TROPHIES{{
    {"trophy_0001", &TrackScore::hasBronzeTrophy, 318},
    {"trophy_0002", &TrackScore::hasSilverTrophy, 381},
    {"trophy_0003", &TrackScore::hasGoldTrophy, 444},
}};
constexpr double TROPHY_SCALE = 0.62;

constexpr double BUMP_SCALE = 1.02;
constexpr double BUMP_SECONDS = 0.05;

/// The mission tracks open in groups, each for more bronze trophies.
unsigned bronzeTrophiesNeeded(unsigned a_trackNum)
{
    // Integer division makes the groups: tracks 1 to 5 need 0 trophies, 6 to 10 need 3, and 11 to
    // 15 need 6. Track numbers start at 1; a 0 would wrap round in the unsigned subtraction.
    constexpr unsigned TRACKS_PER_GROUP = 5;
    constexpr unsigned TROPHIES_PER_GROUP = 3;
    return (a_trackNum - 1) / TRACKS_PER_GROUP * TROPHIES_PER_GROUP;
}

std::shared_ptr<TextField> addText(Container& a_parent, std::string a_name, const TextStyle& a_style, Point a_center)
{
    auto text = a_parent.addChild(makeCenteredText(a_style, "", a_center));
    text->setName(std::move(a_name));
    return text;
}

} // namespace

TrackBar::TrackBar(TrackCategory a_category) : Container("barTrack"), _category(a_category)
{
    const bool isMain = a_category == TrackCategory::MAIN;
    // The border is added first, behind the rest, and its centre becomes the pivot. The bar is
    // thus positioned by its centre, while its children keep their places measured from the
    // frame's corner.
    setPivot(addChild(makeImage("barTrackBorder"))->bounds().center());
    addChild(makeCenteredImage(isMain ? "barTrackTextPlay" : "barTrackTextPlayMission", TITLE_CENTER));
    _barTrackStuff = add<Container>();
    _barTrackLock = add<Container>();
    _barTrackLock->setVisible(false);
    if (isMain) {
        addHighscore();
    } else {
        addMissionParts();
    }
}

void TrackBar::showTrack(unsigned a_trackNum)
{
    const TrackScore& score = GameProgress::getTrackScore(_category, a_trackNum);
    if (_category == TrackCategory::MAIN) {
        _barTrackTextHighscore->setNumber(score.highscore);
        // Measured after the new number is set. A number 240 wide is scaled to 0.75, while one 120
        // wide would get 1.5 and is held at 1.
        _barTrackTextHighscore->setScale(std::min(1.0, HIGHSCORE_ROOM / _barTrackTextHighscore->textBounds().width));
        return;
    }

    _barTrackTextTrackNum->setNumber(a_trackNum);
    for (std::size_t i = 0; i < TROPHIES.size(); ++i) {
        // Frame 0 is the picture of a trophy not yet won and frame 1 the won one, in the order
        // that addMissionParts gives them. The pivot is centred again after the change of frame.
        _trophies[i]->setCurrentFrame(score.*TROPHIES[i].isWon ? 1 : 0);
        _trophies[i]->centerPivot();
    }
    const unsigned needed = bronzeTrophiesNeeded(a_trackNum);
    _barTrackTextStarsNeeded->setNumber(needed);
    // Having exactly the needed number opens the track. The lock must be set before the next line,
    // as isLocked() reads its visibility.
    _barTrackLock->setVisible(GameProgress::getTracksTotalBronzeTrophies() < needed);
    _barTrackStuff->setVisible(!isLocked());
}

void TrackBar::bump()
{
    const auto settle = [this] { _bump.reset(*this, BUMP_SECONDS, Easing::EaseIn).scale(1).playOn(sharedClock()); };
    // Starts from the normal size, so that a bump cut short by the next one leaves no scale
    // behind. Both halves reuse `_bump`, growing for 0.05 s and then settling for 0.05 s.
    setScale(1);
    _bump.reset(*this, BUMP_SECONDS, Easing::EaseOut).scale(BUMP_SCALE).onComplete(settle).playOn(sharedClock());
}

void TrackBar::addHighscore()
{
    _barTrackStuff->addChild(makeCenteredImage("barTrackTextHighscore", CAPTION_CENTER));
    _barTrackTextHighscore = addText(*_barTrackStuff, "barkTrackTextHighscore", HIGHSCORE, HIGHSCORE_CENTER);
}

void TrackBar::addMissionParts()
{
    // Added to the bar itself and not to `_barTrackStuff`, so the number stays in view on a locked
    // track.
    _barTrackTextTrackNum = addText(*this, "barTrackTextTrackNum", TRACK_NUM, TRACK_NUM_CENTER);
    for (std::size_t i = 0; i < TROPHIES.size(); ++i) {
        _trophies[i] = _barTrackStuff->addChild(
            makeStates({"trophy_0004", TROPHIES[i].picture}, {TROPHIES[i].x, RECORD_CENTER.y}));
        _trophies[i]->setScale(TROPHY_SCALE);
    }
    _barTrackLock->addChild(makeCenteredImage("barTrackLockedInfinity", RECORD_CENTER));
    _barTrackTextStarsNeeded = addText(*_barTrackLock, "barTrackTextStarsNeeded", NEEDED, NEEDED_CENTER);
}

} // namespace plinkett
