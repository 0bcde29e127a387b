/*
 * Keeps the current scene, a stack of covered ones and a black overlay for fades. Each change of
 * scene sets `_currentScene` and drops waiting touches before it calls `onAdd`, so that `onAdd`
 * already sees the new state. `update` runs a delayed change first, then the frame of whichever
 * scene is current, so a scene must be set before the first update.
 */
#include "frame/scenes/SceneManager.h"

#include "engine/core/AppScope.h"
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr double FADE_SECONDS = 0.3;

} // namespace

SceneManager& SceneManager::instance()
{
    return AppScope::get<SceneManager>();
}

void SceneManager::replaceScene(std::shared_ptr<BaseScene> a_scene)
{
    endCurrentScene();
    _screen->addChildAt(a_scene, 0);
    _currentScene = std::move(a_scene);
    GameHelper::dropWaitingTouches();
    _currentScene->onAdd();
}

void SceneManager::replaceSceneWithDelay(std::shared_ptr<BaseScene> a_scene, unsigned a_delay)
{
    // A new request overwrites one still waiting. With a delay of 3, the third `update` makes the
    // change and also runs the new scene's first `onFrame`.
    _sceneToChange = std::move(a_scene);
    _changeDelay = a_delay;
}

void SceneManager::pushScene(std::shared_ptr<BaseScene> a_scene, bool a_doHidePreviousScene)
{
    if (a_doHidePreviousScene) {
        _currentScene->setVisible(false);
    }
    _currentScene->setTouchable(false);
    // The new scene is added above the old one, which moves to the stack without an `onExit`.
    _screenStack.push_back(std::exchange(_currentScene, _screen->addChild(std::move(a_scene))));
    GameHelper::dropWaitingTouches();
    _currentScene->onAdd();
}

void SceneManager::popScene()
{
    // With nothing covered the current scene stays, as there would be none to take its place.
    if (_screenStack.empty()) {
        return;
    }
    endCurrentScene();
    // This local pointer keeps the scene alive, and the last two calls aimed at it, even if its
    // `onAdd` replaces or pops it.
    const std::shared_ptr<BaseScene> uncovered = _screenStack.back();
    _screenStack.pop_back();
    _currentScene = uncovered;
    GameHelper::dropWaitingTouches();
    uncovered->onAdd();
    uncovered->setVisible(true);
    uncovered->setTouchable(true);
}

void SceneManager::update()
{
    if (_changeDelay > 0 && --_changeDelay == 0) {
        replaceScene(std::move(_sceneToChange));
    }
    _currentScene->onFrame();
}

void SceneManager::fadeScreen(Callback a_fadeDoneCallB, Callback a_fadeOutDoneCallB, double a_startAlpha)
{
    if (!_borderFade) {
        _borderFade = makeDimmer();
    }
    _borderFade->setAlpha(a_startAlpha);
    GameHelper::stageRef->addChild(_borderFade);

    // On the shared clock: a pause stops the tween facility, and would leave its overlay under a black screen.
    const auto onUncovered = [this, callB = std::move(a_fadeOutDoneCallB)] {
        // Removed before the callback, which thus finds `isFading` false and can start a new fade
        // without losing its overlay.
        _borderFade->removeFromParent();
        callIfSet(callB);
    };
    const auto onBlack = [this, onUncovered, callB = std::move(a_fadeDoneCallB)] {
        // Started first, so that a fade which the callback starts takes its place.
        _fadeTween.reset(*_borderFade, FADE_SECONDS).alpha(0).onComplete(onUncovered).playOn(sharedClock());
        callIfSet(callB);
    };
    _fadeTween.reset(*_borderFade, FADE_SECONDS).alpha(1).onComplete(onBlack).playOn(sharedClock());
}

void SceneManager::endCurrentScene()
{
    // Null before the first `replaceScene`, when there is nothing to end.
    if (_currentScene) {
        _currentScene->onExit();
        GameHelper::stageRef->retire(*_currentScene);
    }
}

} // namespace plinkett
