#include "engine/display/Quad.h"
#include "frame/buttons/ButtonRow.h"
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

constexpr Point LEFT{50, 50};
constexpr Point RIGHT{150, 50};
constexpr Point NOWHERE{500, 500};

class ButtonsTest : public BlankSceneTest
{
public:
    Container& scene = startBlank();
    Texts released;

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

    game.press(LEFT).release().step();
    EXPECT_EQ(design->scaleX(), 0.9);
    game.step();
    ButtonManager::update();
    EXPECT_EQ(design->scaleX(), 1);
    EXPECT_THAT(released, ElementsAre("left"));
    EXPECT_THAT(game.sounds(), ElementsAre("button"));
}

TEST_F(ButtonsTest, AFingerReleasesWhereItHasSlidTo)
{
    const auto left = addButton(scene, LEFT, "left");
    addButton(scene, RIGHT, "right");

    game.press(LEFT).step().moveTo(NOWHERE).step().release().step();
    EXPECT_THAT(game.sounds(), IsEmpty());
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
        ButtonManager::clean();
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
    row->slideIn();
    EXPECT_EQ(row->y(), 740);
    EXPECT_EQ(game.stepUntil([this] { return game.button("buttonBack") != nullptr; }), 15);

    bool hasLeft = false;
    row->slideOut([&hasLeft] { hasLeft = true; });
    EXPECT_EQ(game.button("buttonBack"), nullptr);
    EXPECT_EQ(game.stepUntil([&hasLeft] { return hasLeft; }), 15);
    EXPECT_THAT(game.sounds(), ElementsAre("show", "hide"));
}

} // namespace
} // namespace plinkett
