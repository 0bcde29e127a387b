/*
 * Lays out the top of the stage and registers the pause button with the caller's callback. The two
 * texts share a container, so that they can be hidden while the pause button and the lives stay.
 */
#include "run/hud/TopBar.h"

#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"

namespace plinkett {

namespace {

constexpr TextStyle SCORE{270, 50, Font::TITAN_WHITE_45, HAlign::Right};
constexpr TextStyle STARS{270, 50, Font::YELLOW, HAlign::Right};
constexpr double SCORE_X = STAGE_WIDTH - 10 - SCORE.width;
constexpr double STARS_X = STAGE_WIDTH - 12 - STARS.width;
constexpr double STARS_Y_UNDER_SCORE = 40;
constexpr Point PAUSE_TOP_LEFT{10, 10};

} // namespace

// Members are built in the order of their declaration: _txtBar before its texts, and the button
// before the corner that is measured from its picture.
TopBar::TopBar(DisplayObject& a_scene, Clock& a_sceneClock, bool a_showsScore, ButtonCallback a_onPause)
    : Container("holder2"),
      _txtBar(add<Container>()),
      _txtInfo(_txtBar->addChild(makeText(SCORE, "000", {SCORE_X, 0}))),
      _txtCash(_txtBar->addChild(makeText(STARS, "0", {STARS_X, a_showsScore ? STARS_Y_UNDER_SCORE : 0}))),
      _pauseButton(addChild(makeCenteredImage("buttonPause"))),
      _health(add<Health>()),
      _pauseCorner(PAUSE_TOP_LEFT + _pauseButton->picture().size),
      _transition(a_sceneClock)
{
    _txtInfo->setName("txtInfo");
    _txtInfo->setVisible(a_showsScore);
    _txtCash->setName("txtCash");
    // Adding the pivot puts the picture's top left at (10, 10). This comes before the
    // registration, which takes the bounds as they are then.
    _pauseButton->setPosition(PAUSE_TOP_LEFT + _pauseButton->pivot());
    ButtonManager::addButton(*_pauseButton, _pauseButton->bounds(), std::move(a_onPause), a_scene);
}

void TopBar::setPauseEnabled(bool a_isEnabled)
{
    ButtonManager::setButtonEnabled(*_pauseButton, a_isEnabled);
}

} // namespace plinkett
