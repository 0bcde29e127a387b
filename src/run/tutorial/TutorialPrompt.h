#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace plinkett {

/// The tutorial's text, and the finger that shows the input which it asks for.
class TutorialPrompt : public Container
{
public:
    TutorialPrompt();

    /// The finger presses for that many frames at a time; with 0 there is no finger.
    void showTutorialText(std::string_view a_text, unsigned a_pressedFrames = 0);
    /// A text that is still fading in is left to finish; ask again later.
    void hideTutorialText();
    void hideAtOnce();
    void updateFinger();

private:
    void hideFinger();

    std::shared_ptr<TextField> _txtTutorial;
    Tween _txtTutorialTweenFadeIn;
    std::shared_ptr<Container> _fingerHolder;
    std::shared_ptr<Image> _touchMark;
    std::shared_ptr<Image> _finger;
    bool _isFingerPressed = false;
    unsigned _fingerTimer;
    unsigned _fingerFrame1Time = 0;
};

} // namespace plinkett
