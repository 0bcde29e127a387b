#pragma once

#include "engine/text/TextField.h"
#include "frame/buttons/Button.h"
#include "frame/scenes/MenuTransition.h"
#include "run/hud/Health.h"

namespace plinkett {

/// The score, the stars, the pause button and the lives.
class TopBar : public Container
{
public:
    /// Without the score, the stars take its place.
    TopBar(DisplayObject& a_scene, Clock& a_sceneClock, bool a_showsScore, ButtonCallback a_onPause);

    Health& health() { return *_health; }
    void showScore(std::int32_t a_score) { _txtInfo->setNumber(a_score); }
    void showStars(std::uint32_t a_stars) { _txtCash->setNumber(a_stars); }
    void setTextsVisible(bool a_isVisible) { _txtBar->setVisible(a_isVisible); }

    void setPauseEnabled(bool a_isEnabled);
    void showPauseButton() { _pauseButton->setVisible(true); }
    /// The corner from the stage's origin to the pause button, where a touch is never meant as a jump.
    bool isInPauseCorner(Point a_position) const
    {
        return a_position.x <= _pauseCorner.x && a_position.y <= _pauseCorner.y;
    }

    /// On the scene clock, unless the tween is given another.
    Tween& slideIn() { return _transition.dropIn(*this); }
    Tween& slideOut() { return _transition.liftOut(*this); }

private:
    std::shared_ptr<Container> _txtBar;
    std::shared_ptr<TextField> _txtInfo;
    std::shared_ptr<TextField> _txtCash;
    std::shared_ptr<Image> _pauseButton;
    std::shared_ptr<Health> _health;
    Point _pauseCorner;
    MenuTransition _transition;
};

} // namespace plinkett
