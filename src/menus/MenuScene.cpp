/*
 * Builds the main menu, brings it in, and leads on to the other screens when a button is released.
 * `onAdd` sets up background, logo, hero and buttons and starts the entrance; `onFrame` runs a
 * handed-in hero back offstage. Leaving goes through `hideButtons`, whose callback swaps the
 * scene. `_props` holds shared pointers, so the track and options screens go on with the same logo
 * and hero. When the app is activated while the menu is up, a pending visit to a social page is
 * paid.
 */
#include "menus/MenuScene.h"

#include "frame/GameHelper.h"
#include "frame/ads/AdHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/sound/SoundManager.h"
#include "menus/objectives/MissionsScene.h"
#include "menus/options/OptionsScene.h"
#include "menus/tracks/TrackSelectionScene.h"
#include "progress/FreeStars.h"
#include "progress/GameProgress.h"
#include "progress/windows/ShowRewardWindow.h"
#include "run/hero/Hero.h"
#include "run/tutorial/TutorialScene.h"
#include "shop/ShopScene.h"

namespace plinkett {

namespace {

constexpr double LAUNCH_DELAY = 1;
constexpr Point PLAY_CENTER = STAGE_CENTER - Point{0, 50};

// Just below the sun.
constexpr Point FOLLOW_US_CENTER{1008, 196};
constexpr TextStyle FOLLOW_US{300, 48, Font::SHOP};
constexpr double FOLLOW_US_SCALE = 0.75;

struct SocialButton
{
    SocialPage page;
    std::string_view picture;
    Point offset; ///< From the caption.
    std::string_view menuEvent;
    std::string_view pageEvent;
};

constexpr std::array<SocialButton, 3> SOCIAL_BUTTONS{{
    {SocialPage::Facebook, "facebook_logo", {-76, 56}, "MenuScene Facebook button clicked", "FB button clicked"},
    {SocialPage::Twitter, "twitter_logo", {0, 56}, "MenuScene Twitter button clicked", "Twitter button clicked"},
    {SocialPage::GooglePlus,
     "gplus_logo",
     {76, 56},
     "MenuScene GooglePlus button clicked",
     "GooglePlus button clicked"},
}};

void visitPage(const SocialButton& a_button)
{
    logEvent(a_button.menuEvent);
    logEvent(a_button.pageEvent, {{"place", "menu"}});
    FreeStars::visit(a_button.page);
}

// Does nothing unless a page was paid. In the condition below, the mission check stands first so
// that it runs for Facebook too; with the operands swapped it would be skipped there.
void onAppActivated()
{
    const auto page = FreeStars::payFirstPending({SocialPage::GooglePlus, SocialPage::Facebook, SocialPage::Twitter});
    if (!page) {
        return;
    }
    AdHelper::instance().skipNextInterstitial();
    // Where an objective goes with the reward, its banner is announcement enough.
    if (!FreeStars::checkIfFreeCoinsMissionIsDone() && page != SocialPage::Facebook) {
        ShowRewardWindow::open(FreeStars::SOCIAL_REWARD);
    }
    // Saved on every path that paid, whether or not a window was opened.
    GameProgress::save();
}

void fadeToTutorial()
{
    SceneManager::instance().fadeScreen(
        [] { SceneManager::instance().replaceScene(std::make_shared<TutorialScene>()); });
}

} // namespace

MenuScene::MenuScene(MenuProps a_props, bool a_isJustLaunched)
    : MenuScreen("MenuScene"), _props(std::move(a_props)), _isJustLauncher(a_isJustLaunched)
{}

// The order matters: old buttons are cleared before new ones are added, `furnish` makes the layers
// and the row that the hero and the bottom buttons need, and `showButtons` animates `_top` and
// `_play`, which must exist by then.
void MenuScene::onAdd()
{
    AdHelper::instance().setCanShowChartboost(true);
    ButtonManager::clean();
    furnish(sharedClock());
    keepMusicPlaying();

    _top = add<Container>("holder2");
    _props.ensureLogo();
    _top->addChild(_props.logoName);
    addHero();

    _play = addChild(makeCenteredImage("buttonPlay", PLAY_CENTER));
    ButtonManager::addButton(*_play, _play->bounds(), onRelease([this] { onPlay(); }), *this);
    if (GameProgress::isTutorialCompleted) {
        addBottomButtons();
        addSocialButtons();
    }
    showButtons();
    _activations = GameHelper::onActivate(onAppActivated);
}

void MenuScene::onFrame()
{
    if (_isRunningBack) {
        runBack();
    }
    MenuScreen::onFrame();
}

// Ends the subscription from `onAdd`, so that activations no longer pay from a menu that has been
// left.
void MenuScene::onExit()
{
    MenuScreen::onExit();
    _activations.cancel();
}

void MenuScene::addHero()
{
    // Asked before `putHeroOn`, which fills in a missing hero.
    const bool isNew = !_props.hero;
    _props.putHeroOn(_layers, MenuProps::OFFSTAGE_X);
    if (isNew) {
        _props.hero->playAnimation(Hero::Look::Stand);
    }
    // A new hero is placed at -40, the offstage mark itself, and so stays put. One handed in from
    // the tracks at 200 keeps that place and has to run back.
    _isRunningBack = _props.hero->x() > MenuProps::OFFSTAGE_X;
}

void MenuScene::addBottomButtons()
{
    const auto openObjectives = [this] {
        logEvent("MenuScene ObjectivesButton clicked");
        changeScene(std::make_shared<MissionsScene>());
    };
    const auto openOptions = [this] {
        logEvent("Options button menu clicked");
        changeScene(std::make_shared<OptionsScene>(_props));
    };
    _row->addButton("buttonShop", ButtonRow::place(0), onRelease([this] { openShop(); }));
    _row->addButton("buttonMissions", ButtonRow::place(1), onRelease([this] { openTracks(TrackCategory::MISSION); }));
    _row->addButton("buttonObjectives", ButtonRow::place(2), onRelease(openObjectives));
    _row->addButton("buttonOptions", ButtonRow::place(3), onRelease(openOptions));
}

void MenuScene::addSocialButtons()
{
    for (const SocialButton& button : SOCIAL_BUTTONS) {
        const auto logo = _top->addChild(makeCenteredImage(button.picture, FOLLOW_US_CENTER + button.offset));
        // The lambda may keep a reference to `button`, because the table has static storage and
        // outlives every scene. The offset counts from the caption's centre: Facebook's logo lies
        // at 1008 - 76 = 932 and 196 + 56 = 252.
        ButtonManager::addButton(*logo, logo->bounds(), onRelease([&button] { visitPage(button); }), *this, false);
    }
    _top->addChild(makeCenteredText(FOLLOW_US, "FOLLOW  US", FOLLOW_US_CENTER, FOLLOW_US_SCALE));
}

// All three entrances share one delay, a second after launch and none otherwise, so that they
// start together. Play is set to scale 0 at once, or it would stand there in full size during the
// delay.
void MenuScene::showButtons()
{
    const double delay = _isJustLauncher ? LAUNCH_DELAY : 0;
    _row->slideIn().delay(delay);
    _topSlide.dropIn(*_top).delay(delay).onStart([] { SoundManager::playSound("show"); });
    _play->setScale(0);
    _playScaling.reset(*_play, MenuTransition::SECONDS, Easing::EaseOut).scale(1).delay(delay).playOn(sharedClock());
}

// Only the row's slide reports back through the callback; the other two animations just run beside
// it.
void MenuScene::hideButtons(Callback a_doneCallB)
{
    MenuScreen::hideButtons(std::move(a_doneCallB));
    _topSlide.liftOut(*_top);
    _playScaling.reset(*_play, MenuTransition::SECONDS, Easing::EaseIn).scale(0).playOn(sharedClock());
}

// One step can carry him past the mark, say to -43, so he is set back to exactly -40 before the
// running ends.
void MenuScene::runBack()
{
    _props.stepHero();
    Hero& hero = *_props.hero;
    if (hero.x() <= MenuProps::OFFSTAGE_X) {
        hero.stopRunning();
        hero.playAnimation(Hero::Look::Stand);
        hero.setX(MenuProps::OFFSTAGE_X);
        _isRunningBack = false;
    }
}

void MenuScene::onPlay()
{
    logEvent("Play button menu clicked");
    if (GameProgress::isTutorialCompleted) {
        openTracks(TrackCategory::MAIN);
        return;
    }
    // Set here because this path does not go through `openTracks`, which otherwise sets the
    // category.
    GameProgress::currentTrackCategory = TrackCategory::MAIN;
    AdHelper::instance().forbidInterstitials();
    hideButtons(fadeToTutorial);
}

void MenuScene::openTracks(TrackCategory a_category)
{
    // Set before the track screen is constructed, so that it can already read the category.
    GameProgress::currentTrackCategory = a_category;
    changeScene(std::make_shared<TrackSelectionScene>(_props));
}

void MenuScene::openShop()
{
    logEvent("Shop button menu clicked");
    // Unlike in `changeScene`, the shop is only built once the row has slid out, and `showupBasic`
    // is called after the shop has become the current scene.
    hideButtons([] {
        const auto shop = std::make_shared<ShopScene>();
        SceneManager::instance().replaceScene(shop);
        shop->showupBasic();
    });
}

} // namespace plinkett
