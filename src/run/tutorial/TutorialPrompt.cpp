/*
 * Shows a line of tutorial text that fades in and out, and a finger that taps in a steady rhythm
 * beside it. One tween serves both fades, so starting one replaces the other. The text fades on
 * the shared clock, but the finger moves only when updateFinger() is called, once per frame of its
 * count.
 */
#include "run/tutorial/TutorialPrompt.h"

#include "frame/GameHelper.h"
#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr TextStyle TEXT{800, 200, Font::YELLOW, HAlign::Center, VAlign::Top};
constexpr double TEXT_SCALE = 0.75;
// The text is 800 * 0.75 = 600 wide once scaled, so it starts 300 left of the stage's centre.
constexpr Point TEXT_TOP_LEFT{STAGE_CENTER.x - TEXT.width * TEXT_SCALE / 2, 57};
constexpr double FADE_SECONDS = 0.5;

constexpr Point FINGER_PLACE{615, 158};
constexpr Point FINGER_PRESSED{-10, -10};
constexpr Point TOUCH_MARK{5, 0};
constexpr unsigned LIFTED_FRAMES = 60;

} // namespace

TutorialPrompt::TutorialPrompt()
    : _txtTutorial(addChild(makeText(TEXT, "", TEXT_TOP_LEFT, TEXT_SCALE))),
      _fingerHolder(add<Container>()),
      _touchMark(_fingerHolder->addChild(makeCenteredImage("effectPunch", TOUCH_MARK, Sheet::HERO))),
      _finger(_fingerHolder->addChild(makeImage("finger"))),
      _fingerTimer(LIFTED_FRAMES)
{
    _txtTutorial->setName("txtTutorial");
    _fingerHolder->setPosition(FINGER_PLACE);
    hideAtOnce();
}

void TutorialPrompt::showTutorialText(std::string_view a_text, unsigned a_pressedFrames)
{
    _txtTutorial->setText(a_text);
    // Only a hidden text starts a fade, so repeated calls do not set the alpha back to 0.
    if (!_txtTutorial->isVisible()) {
        _txtTutorial->setVisible(true);
        _txtTutorial->setAlpha(0);
        _txtTutorialTweenFadeIn.reset(*_txtTutorial, FADE_SECONDS).alpha(1).playOn(sharedClock());
    }
    _fingerFrame1Time = a_pressedFrames;
    _finger->setVisible(a_pressedFrames > 0);
}

void TutorialPrompt::hideTutorialText()
{
    // An alpha of exactly 1 means that no fade is under way, so calling this every frame starts a
    // single fade-out.
    if (_txtTutorial->isVisible() && _txtTutorial->alpha() == 1) {
        _txtTutorialTweenFadeIn.reset(*_txtTutorial, FADE_SECONDS)
            .alpha(0)
            .onComplete([this] { _txtTutorial->setVisible(false); })
            .playOn(sharedClock());
    }
    hideFinger();
}

void TutorialPrompt::hideAtOnce()
{
    // A fade left running would go on changing the hidden text.
    _txtTutorialTweenFadeIn.stop();
    _txtTutorial->setVisible(false);
    hideFinger();
}

void TutorialPrompt::updateFinger()
{
    // A hidden finger leaves the timer alone. With 12 pressed frames the cycle is 60 calls lifted,
    // then 12 pressed. The finger is visible only when that count is above 0, so the unsigned
    // timer is never reloaded with 0 and cannot wrap.
    if (!_finger->isVisible() || --_fingerTimer > 0) {
        return;
    }
    _isFingerPressed = !_isFingerPressed;
    _finger->setPosition(_isFingerPressed ? FINGER_PRESSED : Point{});
    _touchMark->setVisible(_isFingerPressed);
    _fingerTimer = _isFingerPressed ? _fingerFrame1Time : LIFTED_FRAMES;
}

void TutorialPrompt::hideFinger()
{
    _finger->setVisible(false);
    _touchMark->setVisible(false);
}

} // namespace plinkett
