/*
 * Compares the display tree with what the scene, window and button managers report, and collects
 * the names of the places met on the way. `check` drops dead references from `_seen` and lets
 * `note` add new ones. `checkMenuIsAlone` later demands that the menu is the sole survivor among
 * them, so it can find only what an earlier `check` has noted.
 */
#include "soak/StageWatch.h"

#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/windows/WindowManager.h"
#include "run/hero/Hero.h"
#include "soak/Require.h"

#include <algorithm>

namespace plinkett {
namespace {

bool isShopTab(const std::string& a_name)
{
    return a_name.ends_with("ShopScene");
}

// The conditional binds weaker than `||` and `&&`, so each of its branches is a whole rule.
// "PauseScene" over "TutorialScene" is allowed, but "ShareScoreScene" over "TutorialScene" is not.
bool mayCover(const std::string& a_top, const std::string& a_covered)
{
    return a_top == "PauseScene" ? a_covered == "GameScene" || a_covered == "TutorialScene"
                                 : a_covered == "GameScene" && (isShopTab(a_top) || a_top == "ShareScoreScene");
}

// An object lies within itself. A null ancestor gives false, because the climb ends at the root
// without a match; `checkButtons` relies on this when no window is open.
bool isWithin(const DisplayObject* a_object, const DisplayObject* a_ancestor)
{
    return a_object != nullptr && (a_object == a_ancestor || isWithin(a_object->parent(), a_ancestor));
}

// One invisible ancestor is enough to hide an object. Transparency does not count here.
bool isHidden(const DisplayObject* a_object)
{
    return a_object != nullptr && (!a_object->isVisible() || isHidden(a_object->parent()));
}

} // namespace

void StageWatch::check()
{
    std::erase_if(_seen, [](const DisplayRef& a_each) { return a_each.get() == nullptr; });
    checkScenes();
    checkButtons();
    if (IWindow* window = WindowManager::instance().window()) {
        // Both sides must agree: an open window without a parent fails, and so does a finished one
        // that still has a parent.
        require(window->isDone() == (window->parent() == nullptr), window->name(), " is on the wrong side of its exit");
        note(*window);
    }
    const bool isRun = _game.scene() == "GameScene" || _game.scene() == "TutorialScene";
    require(!isRun || !_game.banner.shownAt, "the banner lies over a run");
    if (_game.scene() == "ShareScoreScene" && _game.shows("TwitterBox")) {
        _places.insert("TwitterBox");
    }
}

void StageWatch::checkMenuIsAlone() const
{
    const BaseScene* menu = SceneManager::instance().currentScene();
    for (const DisplayRef& each : _seen) {
        // A detached object that is still in memory fails too, since the test asks for life and
        // not for a place on the stage.
        if (const DisplayObject* place = each.get()) {
            require(place == menu, place->name(), " lives on behind the main menu");
        }
    }
    // Needs a current scene that sits at least two levels deep. The grandparent may hold the
    // scene's own layer and nothing beside it.
    const Container* root = menu->parent()->parent();
    require(root->children().size() == 1, "a window or its dimmer lies over the main menu");
    require(GameHelper::stageRef->children().size() == 1, "a fade or the busy wheel lies over the main menu");
    // Static state outlives the scene that changed it, so destroying the scene does not reset it.
    require(Hero::RUN_SPEED == Hero::NORMAL_SPEED && !GameHelper::isReturningMenu, "a run has left its state behind");
    for (const char* loop : {"shield", "boost", "boostBurn", "car", "helicopter", "musicGame1", "musicGame2"}) {
        require(!_game.isSounding(loop), loop, " sounds in the main menu");
    }
}

void StageWatch::checkScenes()
{
    const SceneManager& scenes = SceneManager::instance();
    BaseScene& current = *scenes.currentScene();
    require(isWithin(&current, GameHelper::stageRef) && current.isVisible(), current.name(), " is current but unseen");

    std::size_t covered = 0;
    std::size_t arrivingTabs = 0;
    for (const auto& scene : current.parent()->children()) {
        note(*scene);
        // Between shop tabs a second one counts as arriving, not as covered. With "GameScene"
        // beneath and one tab arriving, `covered` and `arrivingTabs` are both 1, which passes if
        // the manager also counts one covered scene.
        if (isShopTab(current.name()) && isShopTab(scene->name())) {
            arrivingTabs += scene.get() != &current ? 1 : 0;
        } else if (scene.get() != &current) {
            require(mayCover(current.name(), scene->name()), scene->name(), " is on the stage with ", current.name());
            ++covered;
        }
    }
    require(covered <= 1 && covered == scenes.coveredSceneCount() && arrivingTabs <= 1, current.name(), " covers ",
            scenes.coveredSceneCount(), " scenes, with ", covered + arrivingTabs, " others on the stage");
    // A shop tab may stand alone, but these two scenes make sense only above another.
    require(covered == 1 || (current.name() != "PauseScene" && current.name() != "ShareScoreScene"), current.name(),
            " covers nothing");

    std::size_t overlays = 0;
    for (const auto& child : current.children()) {
        if (dynamic_cast<BaseScene*>(child.get()) != nullptr) {
            note(*child);
            require(++overlays == 1, current.name(), " hosts two overlays");
        }
    }
}

void StageWatch::checkButtons()
{
    const DisplayObject* scene = SceneManager::instance().currentScene();
    const DisplayObject* window = WindowManager::instance().window();
    for (const Button* button : ButtonManager::liveButtons()) {
        const DisplayObject* design = button->design.get();
        const std::string& owner = button->parent.get()->name();
        // Buttons of a covered scene fail here, as they lie under neither the current scene nor
        // the window.
        require(isWithin(design, scene) || isWithin(design, window), "a button of ", owner, " answers from outside");
        require(!isHidden(design), "a hidden button of ", owner, " answers");
    }
    if (_game.scene() == "PauseScene" && _game.button("houseAdWMB") != nullptr) {
        _places.insert("AdBanner");
    }
}

void StageWatch::note(DisplayObject& a_place)
{
    // Compares addresses, not names: a second object of the same name gets its own reference,
    // while the set keeps the name once.
    if (std::ranges::count(_seen, &a_place, &DisplayRef::get) == 0) {
        _seen.emplace_back(a_place);
        _places.insert(a_place.name());
    }
}

} // namespace plinkett
