#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "frame/scenes/BaseScene.h"

namespace plinkett {

/// Keeps exactly one scene current. A scene that it takes off stays alive until the frame ends, so a scene may
/// replace or pop itself from any callback.
class SceneManager
{
public:
    static SceneManager& instance();

    void init(std::shared_ptr<Container> a_screen) { _screen = std::move(a_screen); }
    BaseScene* currentScene() const { return _currentScene.get(); }
    std::size_t coveredSceneCount() const { return _screenStack.size(); }

    /// Leaves covered scenes covered.
    void replaceScene(std::shared_ptr<BaseScene> a_scene);
    void replaceSceneWithDelay(std::shared_ptr<BaseScene> a_scene, unsigned a_delay);
    /// The covered scene's buttons stay registered; it is for the two scenes to mute them.
    void pushScene(std::shared_ptr<BaseScene> a_scene, bool a_doHidePreviousScene = true);
    void popScene();
    void update();

    /// Darkens the stage, calls back when it is black, and uncovers it. A new fade drops the callbacks of one
    /// that is running.
    void fadeScreen(Callback a_fadeDoneCallB, Callback a_fadeOutDoneCallB = {}, double a_startAlpha = 0);
    /// Whether a fade lies over the stage, darkening or clearing.
    bool isFading() const { return _borderFade && _borderFade->parent() != nullptr; }

private:
    void endCurrentScene();

    std::shared_ptr<BaseScene> _currentScene;
    std::shared_ptr<Container> _screen;
    std::vector<std::shared_ptr<BaseScene>> _screenStack;
    unsigned _changeDelay = 0;
    std::shared_ptr<BaseScene> _sceneToChange;
    std::shared_ptr<Quad> _borderFade;
    Tween _fadeTween;
};

} // namespace plinkett
