/*
 * Plays short scripts of touches on a headless game and checks what ButtonManager makes of them:
 * who gets the release, how the design is scaled, and which sounds are heard. The fixture puts up
 * a blank scene, and its addButton() makes a quad whose release appends a name to released, so the
 * order of names in that list is the main evidence. Touches queue up until game.step() runs a
 * frame, so the place of step() in a script decides what one frame sees. The later tests cover
 * ButtonRow, whose buttons answer between its slides, and clicks that are still queued when the
 * screen changes.
 */
#include "engine/display/Quad.h"
#include "frame/buttons/ButtonRow.h"
#include "frame/windows/Window.h"
#include "frame/windows/WindowManager.h"
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

// The quads are 100 wide and centred, so the one at LEFT covers x from 0 to 100 and the one at
// RIGHT from 100 to 200. They meet but do not overlap, and NOWHERE lies outside both.
constexpr Point LEFT{50, 50};
constexpr Point RIGHT{150, 50};
constexpr Point NOWHERE{500, 500};

/// A window with nothing in it, whose buttons answer as soon as it opens.
class BlankWindow : public Window
{
public:
    BlankWindow() : Window("BlankWindow") {}

    void update() override {}

private:
    void onClosed() override {}
};

class ButtonsTest : public BlankSceneTest
{
public:
    Container& scene = startBlank();
    Texts released;

    // Makes a_owner both the parent of the picture and the space that the button belongs to, so
    // silencing or destroying a_owner silences the button. The bounds are read after the pivot and
    // position are set. Read earlier, the hit area would not lie around a_center.
    std::shared_ptr<Quad> addButton(Container& a_owner, Point a_center, const std::string& a_name)
    {
        auto design = a_owner.add<Quad>(100, 100, WHITE);
        design->centerPivot();
        design->setPosition(a_center);
        ButtonManager::addButton(*design, design->bounds(), onRelease([this, a_name] { released.push_back(a_name); }),
                                 a_owner);
        return design;
    }
};

TEST_F(ButtonsTest, AClickShorterThanAFrameIsATapThatActsOnceHoweverOftenItIsPolled)
{
    const auto design = addButton(scene, LEFT, "left");

    // Press and release are both queued before the first frame. That frame must still show the
    // pressed size, 0.9, and the next one gives the size back.
    game.press(LEFT).release().step();
    EXPECT_EQ(design->scaleX(), 0.9);
    game.step();
    // A second poll without a new frame, which must not report the same release again.
    ButtonManager::update();
    EXPECT_EQ(design->scaleX(), 1);
    EXPECT_THAT(released, ElementsAre("left"));
    EXPECT_THAT(game.sounds(), ElementsAre("button"));
}

TEST_F(ButtonsTest, AFingerReleasesWhereItHasSlidTo)
{
    const auto left = addButton(scene, LEFT, "left");
    addButton(scene, RIGHT, "right");

    // This finger leaves the button before it lifts, so neither a name nor a sound may come of it.
    // The check of released at the end covers this gesture too.
    game.press(LEFT).step().moveTo(NOWHERE).step().release().step();
    EXPECT_THAT(game.sounds(), IsEmpty());
    // Now the finger slides from one button to the other. The left one regains its size while the
    // finger is still down, and the release goes to the right one.
    game.press(LEFT).step().moveTo(RIGHT).step();
    EXPECT_EQ(left->scaleX(), 1);
    game.release().step();
    EXPECT_THAT(released, ElementsAre("right"));
}

TEST_F(ButtonsTest, AStillFingerCallsNothingBetweenPressAndRelease)
{
    std::vector<TouchPhase> phases;
    const auto design = scene.add<Quad>(100, 100, WHITE);
    const auto record = [&phases](const Touch& a_touch, DisplayObject&) { phases.push_back(a_touch.phase); };
    // With false as the last argument the design keeps scale 1 while it is held. The callback
    // takes the raw phases, so five frames of holding would show up as extra entries between Began
    // and Ended.
    ButtonManager::addButton(*design, design->bounds(), record, scene, false);

    game.press(LEFT).step(5);
    EXPECT_EQ(design->scaleX(), 1);
    game.release().step(5);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(ButtonsTest, TheNewestButtonWinsAndOneThatIsSilencedLetsTheTouchThrough)
{
    addButton(scene, LEFT, "below");
    const auto panel = scene.add<Container>();
    addButton(*panel, LEFT, "above");

    game.tap(LEFT);
    // Three taps on the same spot: the newer button takes the first, the older one gets the second
    // while the panel is disabled. For the third the panel is enabled again but the scene is the
    // locked space, and this shuts out the panel although it is a child of the scene.
    ButtonManager::setSpaceDisabled(*panel, true);
    game.tap(LEFT);
    ButtonManager::setSpaceDisabled(*panel, false);
    ButtonManager::setLockedSpace(&scene);
    game.tap(LEFT);
    EXPECT_THAT(released, ElementsAre("above", "below", "below"));
}

TEST_F(ButtonsTest, AButtonSilencedUnderAHeldFingerOnlyGetsItsSizeBack)
{
    using Owner = std::shared_ptr<Container>;
    // Each way to silence a button, under the text that also names the button and marks a failure.
    // The owner is passed as a shared pointer by reference so that "owner gone" can reset it.
    const std::map<std::string, std::function<void(Owner&, Quad&)>> ways{
        {"removed", [](Owner& a_owner, Quad&) { ButtonManager::removeAllButtonsFrom(*a_owner); }},
        {"switched off", [](Owner&, Quad& a_design) { ButtonManager::setButtonEnabled(a_design, false); }},
        {"untouchable", [](Owner&, Quad& a_design) { a_design.setTouchable(false); }},
        {"muted", [](Owner& a_owner, Quad&) { ButtonManager::setSpaceDisabled(*a_owner, true); }},
        {"locked out", [this](Owner&, Quad&) { ButtonManager::setLockedSpace(&scene); }},
        {"cleaned", [](Owner&, Quad&) { ButtonManager::clean(); }},
        {"owner gone", [](Owner& a_owner, Quad&) { a_owner.reset(); }},
        {"focus lost", [this](Owner&, Quad&) { game.deactivate().activate(); }},
    };
    for (const auto& [way, silence] : ways) {
        // The map runs in the order of its keys, so "muted" comes right after "locked out".
        // Cleaning must therefore also lift the lock on the scene, or the next press would not
        // shrink its design.
        ButtonManager::clean();
        // This container is not put into the scene, so owner is what keeps it alive and a reset
        // destroys it. The design survives that, because the test holds its own pointer to it.
        auto owner = std::make_shared<Container>();
        const auto design = addButton(*owner, LEFT, way);
        game.press(LEFT).step();
        ASSERT_EQ(design->scaleX(), 0.9) << way;

        silence(owner, *design);
        game.release().step(2);
        EXPECT_EQ(design->scaleX(), 1) << way;
    }
    EXPECT_THAT(released, IsEmpty());
    EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST_F(ButtonsTest, ARowAnswersOnlyBetweenItsTwoSlides)
{
    const auto row = scene.add<ButtonRow>(scene);
    row->addButton("buttonBack", ButtonRow::place(0), onRelease([] {}));
    // The button is registered when the slide of 15 frames has ended, and until then game.button()
    // finds nothing.
    row->slideIn();
    EXPECT_EQ(row->y(), 740);
    EXPECT_EQ(game.stepUntil([this] { return game.button("buttonBack") != nullptr; }), 15);

    bool hasLeft = false;
    row->slideOut([&hasLeft] { hasLeft = true; });
    // No frame has run since slideOut(), so the button must be gone as soon as the row begins to
    // leave, not when it has left.
    EXPECT_EQ(game.button("buttonBack"), nullptr);
    EXPECT_EQ(game.stepUntil([&hasLeft] { return hasLeft; }), 15);
    EXPECT_THAT(game.sounds(), ElementsAre("show", "hide"));
}

TEST_F(ButtonsTest, ClicksMadeBeforeAScreenCameNeverReachIt)
{
    using Change = std::function<void()>;
    /// Puts up the screen before, with a button on the spot, and gives how the screen after comes.
    using Screens = std::function<Change(Container & a_scene)>;
    // Builds the next scene and its button without showing it. The entries below call this in a
    // lambda capture, so the button exists while the clicks arrive, and only the change of scene
    // waits.
    const auto nextScene = [this] {
        auto next = std::make_shared<BlankScene>("next");
        addButton(*next, LEFT, "after");
        return next;
    };
    const std::map<std::string, Screens> changes{
        {"a scene replaced",
         [&](Container&) { return [next = nextScene()] { SceneManager::instance().replaceScene(next); }; }},
        {"a scene pushed",
         [&](Container&) { return [next = nextScene()] { SceneManager::instance().pushScene(next, false); }; }},
        {"a scene popped",
         [&](Container& a_scene) {
             // The button "after" belongs to the scene that is about to be covered. The one called
             // "before" goes on the cover and is removed together with it.
             addButton(a_scene, LEFT, "after");
             SceneManager::instance().pushScene(std::make_shared<BlankScene>("cover"), false);
             addButton(*SceneManager::instance().currentScene(), LEFT, "before");
             return [] {
                 ButtonManager::removeAllButtonsFrom(*SceneManager::instance().currentScene());
                 SceneManager::instance().popScene();
             };
         }},
        {"a window opened",
         [this](Container&) {
             return [this] {
                 addButton(*WindowManager::instance().addWindow(std::make_shared<BlankWindow>()), LEFT, "after");
             };
         }},
        {"a window closed",
         [this](Container& a_scene) {
             addButton(a_scene, LEFT, "after");
             addButton(*WindowManager::instance().addWindow(std::make_shared<BlankWindow>()), LEFT, "before");
             return [] {
                 WindowManager::instance().window()->exit();
                 WindowManager::instance().finishWindow();
             };
         }},
    };
    const auto clickFiveTimes = [this] {
        // All five clicks fall between two frames, as no step() parts them.
        for (int click = 0; click < 5; ++click) {
            game.press(LEFT).release();
        }
    };
    for (const auto& [way, screens] : changes) {
        released.clear();
        // The way gets the container of this new blank scene. The field scene stays bound to the
        // one made when the fixture was built.
        const Change change = screens(startBlank());
        for (int frame = 0; frame < 10; ++frame) {
            clickFiveTimes();
            game.step();
        }
        // Five more clicks are queued and the screen changes before a frame has seen them. These
        // are the ones that could leak through to the new button on the same spot.
        clickFiveTimes();
        change();
        game.step(3);
        EXPECT_THAT(released, IsEmpty()) << way << ": nothing, since a burst that goes on is one long press";

        // The three quiet frames have ended the burst, so a fresh tap must work. Without this
        // check a button that is dead for good would pass as well.
        game.tap(LEFT);
        EXPECT_THAT(released, ElementsAre("after")) << way;
    }
}

} // namespace
} // namespace plinkett
