/*
 * Builds the options screen: a credits board and a row of buttons for going back, switching the
 * sound and signing in to or out of two services. A sign-out changes the button's words at once,
 * while a sign-in leaves them until the service answers through a callback. The callbacks touch
 * the buttons only through a lifetime guard, since an answer can outlast the screen. The menu
 * props pass through unused, to the main menu that `onBack` opens.
 */
#include "menus/options/OptionsScene.h"

#include "frame/GameHelper.h"
#include "frame/ads/AdHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/assets/TextureManager.h"
#include "frame/buttons/SoundButton.h"
#include "frame/sound/SoundManager.h"
#include "menus/MenuScene.h"
#include "menus/options/SignInButton.h"
#include "platform/Platform.h"
#include "progress/GameProgress.h"
#include "progress/hub/GameHub.h"

namespace plinkett {

namespace {

constexpr std::string_view CREDITS = "MADE  BY\n"
                                     "TAMBERLINE  -  DESIGNER\n"
                                     "KELVARO  -  PROGRAMMER\n"
                                     "\n"
                                     "SOUNDS  BY\n"
                                     "FLUIDR3  GM\n"
                                     "FLUIDSYNTH  -  DUNMERE\n"
                                     "SOX  -  ORLWICK\n"
                                     "\n"
                                     "FONTS  BY\n"
                                     "HASTREL - TITAN ONE\n"
                                     "QUENBY - SPICY RICE\n"
                                     "\n"
                                     "POWERED  BY\n"
                                     "SDL";

constexpr Point BOARD_CENTER{STAGE_CENTER.x, 272};
constexpr Point TITLE_CENTER{STAGE_CENTER.x, 104};
constexpr Point LINES_CENTER{STAGE_CENTER.x, 290};
constexpr TextStyle TITLE{400, 48, Font::YELLOW};
// At `LINES_SCALE` this box covers 400 by 360 on the stage.
constexpr TextStyle LINES{800, 720, Font::SHOP};
constexpr double TITLE_SCALE = 0.75;
constexpr double LINES_SCALE = 0.5;

std::shared_ptr<Container> makeCredits()
{
    auto credits = std::make_shared<Container>();
    credits->addChild(makeCenteredImage("creditsBoard", BOARD_CENTER));
    credits->addChild(makeCenteredText(TITLE, "CREDITS", TITLE_CENTER, TITLE_SCALE));
    credits->addChild(makeCenteredText(LINES, CREDITS, LINES_CENTER, LINES_SCALE));
    return credits;
}

void toggleSound()
{
    // The state is flipped first and then read back, so the music is started only when the sound
    // has just come on.
    SoundManager::setSoundOn(!SoundManager::isSoundOn());
    if (SoundManager::isSoundOn()) {
        SoundManager::loopMusic("musicMenu");
    }
}

} // namespace

OptionsScene::OptionsScene(MenuProps a_props) : MenuScreen("OptionsScene"), _props(std::move(a_props)) {}

void OptionsScene::onAdd()
{
    AdHelper::instance().isInGame = true;
    AdHelper::instance().showAdAtTop();
    furnish(sharedClock());
    addButtons();
    _creditsHolder = addChild(makeCredits());
    _row->slideIn();
}

void OptionsScene::onExit()
{
    MenuScreen::onExit();
    // The callback is a static of the hub and would stay set after this screen has gone, so it is
    // cleared here.
    GameHub::onSigningEventCallB = nullptr;
}

void OptionsScene::addButtons()
{
    // Counts up only for buttons that are really added, so the row has no gap. With the games
    // service Facebook gets place 3, without it place 2.
    int place = 0;
    _row->addButton("buttonBack", ButtonRow::place(place++), onRelease([this] { onBack(); }));
    addSoundButton(*_row, ButtonRow::place(place++), toggleSound);

    // Without this sheet there is no picture for the button, so it is left out and `_gamesService`
    // stays null. The click handler and the hub's callback, which both use that pointer, are set
    // up only inside this branch.
    if (TextureManager::getSheet(Sheet::BUTTONS) != nullptr) {
        _gamesService = std::make_shared<SignInButton>("buttonGPlusSign", Sheet::BUTTONS, ButtonRow::place(place++),
                                                       GameHub::isLoggedIn());
        _row->addButton(_gamesService, onRelease([this] { onGamesServiceClicked(); }));
        GameHub::onSigningEventCallB =
            lifetime().guard([this](bool a_isSignedIn) { _gamesService->showSignedIn(a_isSignedIn); });
    }

    _facebook = std::make_shared<SignInButton>("buttonFacebookLog", Sheet::SPRITES, ButtonRow::place(place),
                                               GameHelper::services().social.isSessionOpen());
    _row->addButton(_facebook, onRelease([this] { onFacebookClicked(); }));
}

void OptionsScene::onGamesServiceClicked()
{
    logEvent("GPlus sign options clicked");
    // The connection is checked before the login state, so signing out needs a network too.
    if (!GameHelper::isInternetConnection()) {
        logEvent("GPlus sign no network options");
        showOfflineAlert();
    } else if (GameHub::isLoggedIn()) {
        GameHub::logOut();
        // Set here directly, without waiting for word from the hub. After `logIn` below, the words
        // change only through the callback that `addButtons` has set.
        _gamesService->showSignedIn(false);
        logEvent("GPlus signed out options");
    } else {
        GameHelper::keepRunningUnderServiceScreen();
        GameHub::logIn();
        logEvent("GPlus signed in options");
    }
}

void OptionsScene::onFacebookClicked()
{
    SocialNetwork& social = GameHelper::services().social;
    logEvent("Facebook button options clicked");
    // The same order as for the games service: offline ends in an alert, an open session is
    // closed, and otherwise one is opened.
    if (!GameHelper::isInternetConnection()) {
        logEvent("FB Login options no network");
        showOfflineAlert();
    } else if (social.isSessionOpen()) {
        logEvent("Facebook button options clicked, logged out");
        social.closeSessionAndClearToken();
        _facebook->showSignedIn(false);
    } else {
        logEvent("Facebook button options clicked, logged in");
        // The answer may come after the player has left the screen.
        social.openSession([showSignedIn = lifetime().guard([this] { _facebook->showSignedIn(true); })](bool a_isOpen) {
            // Only the label is under the guard, so progress is saved even when the screen has
            // gone. A session that did not open changes nothing, and the button goes on offering
            // to sign in.
            if (a_isOpen) {
                GameProgress::save();
                showSignedIn();
            }
        });
    }
}

void OptionsScene::onBack()
{
    // The board hangs on the scene itself and not on the button row, so it does not leave with the
    // row and is hidden at once.
    _creditsHolder->setVisible(false);
    AdHelper::instance().hideAd();
    changeScene(std::make_shared<MenuScene>(_props));
}

} // namespace plinkett
