/*
 * Drives the options screen of a headless game and checks its sound switch and its sign-in
 * buttons. Each test starts a game past the tutorial, opens the options from the menu and sets
 * what the services grant before it taps. The outcome is read from the button labels, the recorded
 * events and calls, and the services' own state. Network and service settings are changed between
 * taps, so one test can walk from refusal through sign-in to sign-out.
 */
#include "support/GameTest.h"

namespace plinkett {

namespace {

class OptionsTest : public GameTest
{
public:
    // Needs the menu on show. The records are cleared last, so the checks see only what happens
    // once the screen is open.
    HeadlessGame& openOptions() { return game.tap("buttonOptions").waitForButton("buttonBack").clearRecords(); }

    /// The words on the sign-in buttons, from the left.
    Texts labels() const
    {
        Texts texts = game.texts();
        // SIGN IN and SIGN OUT both pass, so there is one entry for each sign-in button on the
        // screen.
        std::erase_if(texts, [](const std::string& a_text) { return !a_text.starts_with("SIGN"); });
        return texts;
    }
};

TEST_F(OptionsTest, TheSoundSwitchStopsAndStartsTheMusic)
{
    game.start(afterTutorial());
    // The button is named for the current state, not for its effect: buttonSoundOn stops the music
    // and buttonSoundOff starts it.
    openOptions().tap("buttonSoundOn");
    EXPECT_FALSE(game.isSounding("musicMenu"));
    game.tap("buttonBack");
    EXPECT_THAT(game.texts(), Not(Contains("CREDITS")));

    openOptions().tap("buttonSoundOff");
    EXPECT_TRUE(game.isSounding("musicMenu"));
    EXPECT_THAT(game.events(), ElementsAre("Sound button options clicked: unmuted"));
}

TEST_F(OptionsTest, BothSignInsFollowTheirServices)
{
    game.start(afterTutorial());
    // Signed out of the games service, and both services set to refuse.
    game.playGames.isSignedIn = game.playGames.grantsSignIn = game.social.grantsSession = false;
    game.network.isUp = false;
    openOptions().tap("buttonGPlusSign").tap("buttonFacebookLog");
    // The match is exact: one offline alert for each tap, and no sign-in request goes out.
    EXPECT_THAT(game.calls(), ElementsAre(HasSubstr("offline"), HasSubstr("offline")));
    EXPECT_THAT(game.events(), ElementsAre("GPlus sign options clicked", "GPlus sign no network options",
                                           "Facebook button options clicked", "FB Login options no network"));

    game.network.isUp = true;
    game.tap("buttonGPlusSign").tap("buttonFacebookLog").step();
    EXPECT_THAT(labels(), ElementsAre("SIGN IN", "SIGN IN")) << "both were refused";

    game.playGames.grantsSignIn = game.social.grantsSession = true;
    game.clearRecords().tap("buttonGPlusSign").deactivate().activate();
    EXPECT_THAT(game.events(), ElementsAre("GPlus sign options clicked", "GPlus signed in options"))
        << "the game keeps running under the service's screen";
    game.step().screenshot("options");
    EXPECT_THAT(labels(), ElementsAre("SIGN OUT", "SIGN IN"));
    game.tap("buttonFacebookLog").step();
    EXPECT_THAT(labels(), ElementsAre("SIGN OUT", "SIGN OUT"));
    // Signing in on both sides pays no stars.
    EXPECT_EQ(game.saved("stars"), 0);

    // No step follows, because signing out must change the labels at once.
    game.tap("buttonGPlusSign").tap("buttonFacebookLog");
    EXPECT_THAT(labels(), ElementsAre("SIGN IN", "SIGN IN"));
    EXPECT_FALSE(game.playGames.isSignedIn);
    EXPECT_FALSE(game.social.hasSession);
}

TEST_F(OptionsTest, AnswersThatComeAfterBackTouchNoScreen)
{
    game.start(afterTutorial());
    openOptions();
    game.playGames.isSignedIn = false;
    // Keeps both requests open while the player leaves the screen.
    game.holdsAnswers = true;
    game.tap("buttonGPlusSign").tap("buttonFacebookLog").tap("buttonBack").waitForButton("buttonOptions");
    // Emptied once the menu is back, so a flush found below comes from the answers let through in
    // that step.
    game.store.flushed.clear();
    game.holdsAnswers = false;
    EXPECT_FALSE(game.step().store.flushed.empty()) << "the opened session still saves";

    openOptions();
    EXPECT_THAT(labels(), ElementsAre("SIGN OUT", "SIGN OUT"));
}

TEST_F(OptionsTest, OnlyAndroidHasAGamesServiceButton)
{
    for (const PlatformName platform : {PlatformName::Ios, PlatformName::Desktop}) {
        game.start(afterTutorial(), platform);
        openOptions().screenshot("options-without-games-service");
        // The one label left belongs to Facebook, as the next check shows.
        EXPECT_THAT(labels(), ElementsAre("SIGN IN"));
        EXPECT_NE(game.button("buttonFacebookLog"), nullptr);
    }
}

} // namespace

} // namespace plinkett
