/*
 * Launches the game again and again and watches it load: how the launch image fits the screen,
 * which services open in which order, when the first interstitial appears, and how a bad asset is
 * reported. launch() leaves the game loading, so that a test can step through it, while start()
 * carries on to the menu or to the error. The last test checks that nothing of one start leaks
 * into the next, on which the repeated starts of the others rely as well.
 */
#include "frame/GameHelper.h"
#include "frame/ads/AdHelper.h"
#include "frame/assets/TextureManager.h"
#include "frame/scenes/LoadingWheel.h"
#include "platform/BuildSettings.h"
#include "progress/GameProgress.h"
#include "progress/windows/ShowRewardWindow.h"
#include "support/AssetTexts.h"
#include "support/BlankSceneTest.h"

#include <regex>

namespace plinkett {
namespace {

using enum PlatformName;
using StartUpTest = BlankSceneTest;

TEST(ViewportTest, LetterboxesTheStageIntoAnyScreen)
{
    // The stage of 1136 by 640 is scaled to fit, with its sides rounded down to whole even pixels
    // and the rest split in two. At 960 by 540 the width is 540 * 1.775 = 958.5, so 958 with 1 on
    // either side; at 1024 by 768 the height is 576.9, so 576 with 96 above and below. A portrait
    // size is turned first, and an empty screen gives an empty viewport.
    const std::pair<Point, Rect> cases[]{
        {{1136, 640}, {0, 0, 1136, 640}}, {{640, 1136}, {0, 0, 1136, 640}}, {{960, 540}, {1, 0, 958, 540}},
        {{854, 480}, {1, 0, 852, 480}},   {{800, 400}, {45, 0, 710, 400}},  {{1024, 768}, {0, 96, 1024, 576}},
        {{960, 640}, {0, 50, 960, 540}},  {{800, 480}, {0, 15, 800, 450}},  {{0, 0}, {}},
    };
    for (const auto& [screen, viewport] : cases) {
        EXPECT_EQ(wMain::fitViewport(screen), viewport) << screen.x << " by " << screen.y;
    }
}

TEST_F(StartUpTest, TheLaunchImageAndTheViewportFollowTheScreen)
{
    game.launch();
    // Changed without the resized signal, yet the launch image must fit the new size by the next
    // frame.
    game.screen.pixels = {2000, 500};
    const auto corners = game.step().draw().vertices();
    // Opposite corners that add up to the screen's width mean that the picture is centred; their
    // distance in height means that it fills the screen from top to bottom.
    EXPECT_NEAR(corners.front().x + corners.back().x, 2000, 0.01);
    EXPECT_NEAR(corners.back().y - corners.front().y, 500, 0.01);

    game.step(3).screen.pixels = {1024, 768};
    // The viewport, unlike the launch image above, is checked after the signal.
    game.screen.resized.emit();
    EXPECT_EQ(GameHelper::engine().viewport(), (Rect{0, 96, 1024, 576}));
}

TEST_F(StartUpTest, ShowsTheLaunchImageUntilTheMenuIsUp)
{
    // In frames this comes to 4 + 50 + 24 = 78 on Android, 4 + 45 + 24 = 73 on iOS and 4 + 18 + 24
    // = 46 on the desktop.
    for (const auto& [platform, pairs, gap] : {std::tuple{Android, 10, 5}, {Ios, 9, 5}, {Desktop, 9, 2}}) {
        // The counter runs on through the launches, so the difference is what belongs to this one.
        const int reclaims = game.application.reclaims;
        game.launch({}, platform).screenshot("launch");
        EXPECT_EQ(game.draw().batches().size(), 1U);

        // Four frames for the screen to settle, the pairs, and three gaps of eight.
        EXPECT_EQ(game.stepUntil([this] { return !game.main().isLoading(); }), 4 + pairs * gap + 3 * 8);
        EXPECT_EQ(game.scene(), "MenuScene");
        EXPECT_EQ(std::ssize(game.graphics.textures), pairs) << "the launch image's pixels are freed";
        // Android alone has this sheet, in line with its ten textures against nine.
        EXPECT_EQ(TextureManager::getSheet("buttonSheet") != nullptr, platform == Android);
        EXPECT_EQ(game.application.reclaims - reclaims, pairs + 4) << "at each delayed step and at the game start";
    }
}

TEST_F(StartUpTest, OpensTheServicesInOrderWithThePlatformsIdentifiers)
{
    using namespace BuildSettings;
    // Compares the beginning of a call, so whatever follows the identifier is left open. The
    // matcher keeps its own copy of the text.
    const auto call = [](const char* a_name, std::string_view a_id) { return StartsWith(a_name + std::string(a_id)); };
    for (const auto& [platform, unit, app, key] :
         {std::tuple{Android, ADMOB_ID_ANDROID_RELEASE, CHARTBOOST_ID_ANDROID, FLURRY_ID_ANDROID_RELEASE},
          {Ios, ADMOB_ID_IOS_RELEASE, CHARTBOOST_ID_IOS, FLURRY_ID_IOS_RELEASE}}) {
        // ElementsAre also fails on an extra or a missing call, so these six are everything that
        // the first four steps may ask of the services.
        EXPECT_THAT(game.launch({}, platform).step(4).calls(),
                    ElementsAre(call("social.init ", FB_ID), call("banner.configure ", unit),
                                StartsWith("banner.create"), call("interstitials.startSession ", app),
                                "interstitials.cache launch", call("analytics.startSession ", key)));
    }
}

TEST_F(StartUpTest, TheLaunchInterstitialWaitsForTheTutorialAndTheGamesService)
{
    // The count begins anew with each start, which is why it can be 2 and then 1 again further
    // down.
    const auto shown = [this] { return game.calls("interstitials.show launch").size(); };
    game.interstitials.isCached = true;
    game.start();
    EXPECT_EQ(shown(), 0U);

    game.start(afterTutorial(), Ios);
    EXPECT_EQ(shown(), 0U);
    // On iOS the menu alone is not enough: the interstitial comes with Game Center's answer.
    game.step().gameCenter.authenticationAnswered.emit(true);
    EXPECT_EQ(shown(), 1U);

    game.playGames.isSignedIn = true;
    // A pending reward opens its window over the menu, and closing it is a second occasion for the
    // interstitial, provided that the player is signed in.
    game.start(afterTutorial({{"isPendingRatedPrize", true}}));
    EXPECT_EQ(shown(), 1U);
    game.waitForWindow("");
    EXPECT_EQ(shown(), 2U) << "asked for again when the reward has been counted";

    game.playGames.isSignedIn = false;
    game.start(afterTutorial({{"isPendingRatedPrize", true}})).waitForWindow("");
    EXPECT_EQ(shown(), 1U) << "but not while signed out";
}

TEST_F(StartUpTest, AnUnusableAssetEndsLoadingWithItsNameAndTheCause)
{
    const auto half = [this](const char* a_path) {
        Bytes bytes = game.assets.read(a_path);
        bytes.resize(bytes.size() / 2);
        return bytes;
    };
    const auto text = [](std::string_view a_text) { return Bytes(a_text.begin(), a_text.end()); };
    // Replaces the first occurrence. If a_from is not in the file, replace() throws, so a case
    // that no longer fits its asset fails instead of testing an intact file.
    const auto renamed = [this](const char* a_path, std::string_view a_from, std::string_view a_to) {
        const Bytes bytes = game.assets.read(a_path);
        std::string content(bytes.begin(), bytes.end());
        content.replace(content.find(a_from), a_from.size(), a_to);
        return Bytes(content.begin(), content.end());
    };
    // A pattern without a match leaves the file intact; the start then succeeds and the case fails
    // for lack of an error.
    const auto edited = [this](const char* a_path, const char* a_pattern, const char* a_replacement) {
        const Bytes bytes = game.assets.read(a_path);
        const std::string content = std::regex_replace(std::string(bytes.begin(), bytes.end()), std::regex(a_pattern),
                                                       a_replacement, std::regex_constants::format_first_only);
        return Bytes(content.begin(), content.end());
    };
    struct Case
    {
        std::string path;
        // Without a value the file is missing, which differs from an empty one: the first is
        // reported as not found, the second as malformed.
        std::optional<Bytes> content;
        const char* cause;
    };
    const Case cases[]{
        {"sprites/spriteSheet.png", std::nullopt, "No such file"},
        {"sprites/spriteSheet.png", half("sprites/spriteSheet.png"), "not a whole PNG"},
        {"sprites/spriteSheet.xml", Bytes{}, "malformed XML"},
        {"sprites/spriteSheet.xml", text("<font/>"), "<TextureAtlas> is missing"},
        // Missed only when a screen asks for it, and blamed on the frame list, whoever asks.
        {"sprites/spriteSheet.xml", renamed("sprites/spriteSheet.xml", R"("buttonPlay")", R"("buttonPlayed")"),
         R"(there is no picture "buttonPlay")"},
        {"sprites/bgSheet.atf", half("sprites/bgSheet.atf"), "bytes of blocks"},
        {"sprites/shopFont.fnt", text(R"(<font><info size="big"/></font>)"), "the size of <info>"},
        // Any of the descriptions might have been meant to declare it.
        {"sprites/fontYellow.fnt", renamed("sprites/fontYellow.fnt", R"(face="fontYellow")", R"(face="fontYellow2")"),
         R"(no font declares the face "fontYellow")"},
        // A trimmed picture lies within its frame, or it is drawn away from where it takes touches.
        {"sprites/spriteSheet.xml",
         edited("sprites/spriteSheet.xml", R"((name="buttonPlay"[^>]*) frameX="0")", R"($1 frameX="100000")"),
         R"(the picture "buttonPlay" of 159 by 160 lies outside its frame of 160 by 160, at frameX 100000 and frameY 0)"},
        // A character that a font lacks would be left out of the texts that show it.
        {"sprites/fontTitanWhite45.fnt",
         renamed("sprites/fontTitanWhite45.fnt", R"(<char id="48")", R"(<char id="248")"),
         R"(the font "Titan One White 45" lacks the character "0" (id 48))"},
        {"sprites/shopFont.fnt", renamed("sprites/shopFont.fnt", R"(<char id="32")", R"(<char id="31")"),
         R"(the font "shopFont" lacks the character " " (id 32))"},
        // In the tweet, and in "SCORE:".
        {"sprites/shopFont.fnt", renamed("sprites/shopFont.fnt", R"(<char id="64")", R"(<char id="164")"),
         R"(the font "shopFont" lacks the character "@" (id 64))"},
        {"sprites/fontYellow.fnt", renamed("sprites/fontYellow.fnt", R"(<char id="58")", R"(<char id="158")"),
         R"(the font "fontYellow" lacks the character ":" (id 58))"},
        {"maps/levels/level_160.tmx", half("maps/levels/level_160.tmx"), "malformed XML"},
        {"sounds/gem.mp3", text("not a sound"), "not an MP3"},
        {"sounds/gem.mp3", half("sounds/gem.mp3"), "cut short"},
        {"sounds/musicGame2.mp3", half("sounds/musicGame2.mp3"), "cut short"},
    };
    for (const auto& [path, content, cause] : cases) {
        // Assigning the whole table drops the override of the case before, so one file at a time
        // is bad.
        game.assets.overrides = {{path, content}};
        // The save begins with one key. If a failed start had gone on to write its progress, there
        // would be more than 1 afterwards.
        const std::string error = assetErrorOf([this] { game.start({{"stars", 5}}); });
        // The path has to stand before the first colon and space, where the error names the asset,
        // and not merely somewhere in the cause.
        EXPECT_THAT(error.substr(0, error.find(": ")), HasSubstr(path));
        EXPECT_THAT(error, HasSubstr(cause));
        EXPECT_EQ(game.store.flushed.size(), 1U) << "the save is untouched";
    }
}

TEST_F(StartUpTest, AFontMayLackWhatNoTextShowsInIt)
{
    struct Case
    {
        const char* path;
        char missing;
    };
    // Marks that no text writes, small letters, and letters in a font of numbers.
    for (const auto& [path, missing] : {Case{"sprites/fontYellow.fnt", '~'},
                                        {"sprites/shopFont.fnt", '|'},
                                        {"sprites/fontYellow.fnt", 'a'},
                                        {"sprites/fontTitanWhite45.fnt", 'A'},
                                        {"sprites/shopFontPrice.fnt", ' '}}) {
        // The closing quote is part of the search, or the id 32 would also match the start of a
        // longer one such as 320.
        const std::string id = "<char id=\"" + std::to_string(static_cast<int>(missing)) + "\"";
        const Bytes bytes = game.assets.read(path);
        std::string content(bytes.begin(), bytes.end());
        // Moves the character out of ASCII instead of deleting it: "~" goes from 126 to 254, so
        // the description stays well formed and lacks just that one.
        content.replace(content.find(id), id.size(), "<char id=\"" + std::to_string(missing + 128) + "\"");
        game.assets.overrides = {{path, Bytes(content.begin(), content.end())}};
        EXPECT_EQ(assetErrorOf([this] { game.start(); }), "") << path << " without \"" << missing << "\"";
        EXPECT_EQ(game.scene(), "MenuScene") << path;
    }
}

TEST_F(StartUpTest, EachStartInOneProcessIsLikeTheFirst)
{
    // Gathers what a start leaves behind into one value: calls, events, sounds, the save, and the
    // numbers of vertices, playing sounds, textures and buttons. Comparing two such values
    // compares two starts.
    const auto play = [this] {
        game.start(afterTutorial()).step(60);
        return std::tuple(game.calls(), game.events(), game.sounds(), game.store.flushed, game.window(),
                          game.draw().vertices().size(), game.mixer.playing().size(), game.graphics.textures.size(),
                          ButtonManager::liveButtons().size(), GameHelper::deactivateStopCount);
    };
    const auto first = play();
    for (int round = 0; round < 2; ++round) {
        // From here on the round leaves as much unfinished as it can: a completed mission, an open
        // window, a pushed scene, a running fade, a loading wheel, a looping sound, changed
        // counters, a held press and a deactivated game.
        GameProgress::completeMission(GameProgress::missions[Objective::BEGINNER]);
        ShowRewardWindow::open(100);
        SceneManager::instance().pushScene(std::make_shared<BlankScene>());
        // The fade is cut off by the next start. Should its callback survive that and run, the
        // test fails here.
        SceneManager::instance().fadeScreen([] { ADD_FAILURE(); });
        LoadingWheel::startWheelAt({});
        SoundManager::getSound("car").loop();
        AdHelper::instance().appAcivatesLeftToChartboost = 1;
        GameHelper::keepRunningUnderServiceScreen();
        game.press({}).step().deactivate();

        EXPECT_EQ(play(), first);
    }
}

} // namespace
} // namespace plinkett
