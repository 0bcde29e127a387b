#include "executable/RealGameTest.h"

namespace plinkett {

namespace {

constexpr Point OPEN_SKY{780, 340};
constexpr Point TRACK_BAR{568, 545};
constexpr Point RETRY_BUTTON{708, 545};
constexpr Point MENU_BUTTON{989, 545};
/// Of the upgrade offer, which Retry and Menu bring up if the runner has happened on enough stars.
constexpr Point NO_BUTTON{482, 303};

constexpr Rect PAVEMENT{400, 450, 700, 20};
constexpr Rect RUNNER{170, 375, 60, 70};
constexpr Rect HIGHSCORE_NUMBER{610, 542, 180, 42};

/// A held jump rises for this long.
constexpr int FULL_JUMP_FRAMES = 40;

/// Goes by what the game shows, says and saves, never by the clock, so a busy machine only makes it slower.
class JourneyTest : public RealGameTest
{
public:
    /// Jumps where a prompt stops the run, and nowhere else. That costs a life at the second house and one at the
    /// second tower, and from the checkpoint there is only the tower left.
    void playTutorial()
    {
        const auto obeyPrompt = [this] {
            if (!pavementMovesWithin(300ms)) {
                holdForAFullJump();
            }
            return saved("isTutorialCompleted") == true;
        };
        waitFor("the end of the tutorial", obeyPrompt, 4 * PATIENCE);
    }

    /// Gives the look of the highscore, once that stands still beside the figure running on the spot.
    std::size_t waitForTrackSelection()
    {
        std::size_t number = 0;
        std::size_t runner = 0;
        int strides = 0;
        clickUntil(NO_BUTTON, "the track selection", [&] {
            strides += static_cast<int>(hasChanged(RUNNER, runner));
            if (hasChanged(HIGHSCORE_NUMBER, number) || number == _blankNumber) {
                strides = 0;
            }
            return strides == 8;
        });
        return number;
    }

private:
    bool hasChanged(const Rect& a_area, std::size_t& a_lastLook)
    {
        const std::size_t look = desktop.fingerprint(a_area);
        return std::exchange(a_lastLook, look) != look;
    }

    bool pavementMovesWithin(std::chrono::milliseconds a_time)
    {
        std::size_t look = desktop.fingerprint(PAVEMENT);
        return happensWithin(a_time, [&] { return hasChanged(PAVEMENT, look); });
    }

    void holdForAFullJump()
    {
        desktop.press(OPEN_SKY);
        // Each new picture is at least one frame. A hold that moves nothing began before its prompt, and is given up.
        for (int frames = 0; frames < FULL_JUMP_FRAMES && pavementMovesWithin(5s); ++frames) {
        }
        desktop.release(OPEN_SKY);
    }

    std::size_t _blankNumber = desktop.fingerprint(HIGHSCORE_NUMBER);
};

TEST_F(JourneyTest, ANewPlayerLearnsRunsRetriesAndFindsTheHighscoreAfterARestart)
{
    launch();
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    waitForEvent("User is playing game");
    playTutorial();

    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    const std::size_t noHighscore = waitForTrackSelection();
    clickUntilEvent(TRACK_BAR, "TrackSelection Play Track clicked");
    waitForEvent("Main Track WinScreen");

    clickUntilEvent(RETRY_BUTTON, "Retry button trackcomplete clicked");
    clickUntilEvent(NO_BUTTON, "Hero collided");
    waitForEvent("Main Track WinScreen", 2);
    clickUntilEvent(MENU_BUTTON, "Menu button trackcomplete clicked");
    const std::size_t highscoreShown = waitForTrackSelection();
    EXPECT_NE(highscoreShown, noHighscore);

    std::int64_t highscore = 0;
    constexpr std::string_view RESULT = "analytics: Main Track WinScreen | score=";
    for (const std::string& line : lines(RESULT)) {
        highscore = std::max<std::int64_t>(highscore, std::stoll(line.substr(RESULT.size())));
    }
    ASSERT_EQ(closeWindow(), 0);

    launch();
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    EXPECT_EQ(waitForTrackSelection(), highscoreShown);
    EXPECT_EQ(closeWindow(), 0);
    EXPECT_EQ(saved("trackMain1Highscore"), highscore);
}

} // namespace

} // namespace plinkett
