/*
 * Builds small display trees on a stage of 200 by 100 and checks the quads, batches and bounds
 * that come out of them. Atlas and font come from short XML texts over blank textures, so
 * positions can be worked out by hand. Tests that look at the drawing go through the fixture's
 * helper, which draws the stage into a shared list and leaves it filled for closer checks.
 */
#include "engine/Engine.h"
#include "engine/core/AppScope.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/texture/TextureAtlas.h"
#include "support/AssetTexts.h"
#include "support/Fakes.h"

#include <gmock/gmock.h>

namespace plinkett {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The run pictures stand out of order on purpose. The trimmed one is 10 by 25 and sits 4 to the
// right and 2 down in a frame of 20 by 30, since its frame offsets are negative.
constexpr std::string_view FRAME_LIST = R"(<TextureAtlas>
    <SubTexture name="run_02" x="0" y="0" width="10" height="10"/>
    <SubTexture name="trimmed" x="50" y="25" width="10" height="25" frameX="-4" frameY="-2" frameWidth="20" frameHeight="30"/>
    <SubTexture name="run_01" x="10" y="0" width="10" height="10"/>
</TextureAtlas>)";

// Holds only the space, A and V, with a kerning of -3 between A and V, so any other character is
// one the font lacks.
constexpr std::string_view FONT = R"(<font><info face="test" size="10"/><common lineHeight="12"/><chars>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
    <char id="65" x="0" y="0" width="8" height="8" xoffset="0" yoffset="0" xadvance="10"/>
    <char id="86" x="8" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
</chars><kernings><kerning first="65" second="86" amount="-3"/></kernings></font>)";

class DisplayTest : public testing::Test
{
public:
    // Declared before the atlas, whose texture is made with it, and so destroyed after it.
    FakeGraphics device;
    TextureAtlas atlas{"sheet.xml", blankTexture(device, 100), *xmlOf(FRAME_LIST)};
    Engine engine{200, 100, {0, 0, 200, 100}};
    Stage& stage = engine.stage();
    DrawList list;

    // Runs before the fixture's members are destroyed, so the scope ends while the device still
    // exists.
    void TearDown() override { AppScope::end(); }

    /// Draws, and gives the top left corner of each quad.
    std::vector<Point> drawnCorners()
    {
        // Clears first, so the list holds just this drawing. The corner taken is the first vertex
        // of each quad.
        list.clear();
        engine.draw(list);
        std::vector<Point> corners;
        for (std::size_t i = 0; i < list.vertices().size(); i += DrawList::VERTICES_PER_QUAD) {
            corners.push_back({list.vertices()[i].x, list.vertices()[i].y});
        }
        return corners;
    }
};

TEST_F(DisplayTest, AnAtlasGivesClipsInNameOrderAndNamesWhatItLacks)
{
    EXPECT_THAT(atlas.frames("run_"), ElementsAre(atlas.find("run_01"), atlas.find("run_02")));
    EXPECT_EQ(assetErrorOf([this] { atlas.frame("run"); }), R"(sheet.xml: there is no picture "run")");
    EXPECT_EQ(assetErrorOf([this] { atlas.frames("walk"); }), R"(sheet.xml: there is no clip "walk")");
    // The trimmed picture reaches to 50 + 10 = 60, one pixel beyond a texture of 59.
    EXPECT_THAT(assetErrorOf([this] { TextureAtlas("small", blankTexture(device, 59), *xmlOf(FRAME_LIST)); }),
                HasSubstr(R"("trimmed" lies outside)"));
}

TEST_F(DisplayTest, ATrimmedPictureMustLieWithinItsFrame)
{
    struct Case
    {
        const char* frame;
        const char* error; ///< Empty when the frame list is taken.
    };
    // The picture starts at minus frameX and minus frameY and must end within the frame. With 20
    // by 30 around 10 by 25 that leaves 0 to 10 across and 0 to 5 down, so -10 and -5 are just
    // accepted while -11 and -6 are refused.
    const Case cases[]{
        {R"(frameX="0" frameY="0" frameWidth="10" frameHeight="25")", ""},
        {R"(frameX="-10" frameY="-5" frameWidth="20" frameHeight="30")", ""},
        {R"(frameX="1" frameY="0" frameWidth="20" frameHeight="30")", "frameX 1 and frameY 0"},
        {R"(frameX="-11" frameY="0" frameWidth="20" frameHeight="30")", "frameX -11 and frameY 0"},
        {R"(frameX="0" frameY="1" frameWidth="20" frameHeight="30")", "frameX 0 and frameY 1"},
        {R"(frameX="0" frameY="-6" frameWidth="20" frameHeight="30")", "frameX 0 and frameY -6"},
        // Without a frame's size the frame is the picture itself.
        {R"(frameX="-4")", "of 10 by 25, at frameX -4 and frameY 0"},
        {R"(frameX="100000" frameY="-2.5" frameWidth="20" frameHeight="30")", "frameX 100000 and frameY -2.5"},
    };
    for (const auto& [frame, error] : cases) {
        const std::string frameList = R"(<TextureAtlas><SubTexture name="cut" x="50" y="25" width="10" height="25" )" +
                                      std::string(frame) + "/></TextureAtlas>";
        const std::string refusal =
            assetErrorOf([&] { TextureAtlas("sheet.xml", blankTexture(device, 100), *xmlOf(frameList)); });
        if (*error == 0) {
            EXPECT_EQ(refusal, "") << frame;
        } else {
            EXPECT_THAT(refusal, testing::StartsWith(R"(the picture "cut" of 10 by 25 lies outside its frame )"))
                << frame;
            EXPECT_THAT(refusal, testing::EndsWith(error)) << frame;
        }
    }
}

TEST_F(DisplayTest, ATrimmedPictureKeepsItsFullBoundsAndIsDrawnIntoTheViewport)
{
    engine.setViewport({0, 50, 400, 200});
    const auto layer = stage.add<Container>();
    layer->setPosition({100, 50});
    layer->setAlpha(0.5);
    const auto image = layer->add<Image>(atlas.frame("trimmed"));
    image->centerPivot();
    image->setAlpha(0.4);
    image->setTint(0x102030);

    // The bounds are those of the full frame: its centre (10, 15) lies on (100, 50), so it starts
    // at (90, 35). The drawn part starts 4 and 2 further in, at (94, 37), and the viewport doubles
    // that and adds 50 to y.
    EXPECT_EQ(image->stageBounds(), (Rect{90, 35, 20, 30}));
    ASSERT_THAT(drawnCorners(), ElementsAre(Point{2 * 94, 50 + 2 * 37}));
    const DrawList::Vertex last = list.vertices().back();
    // The last vertex is the bottom right corner, (94 + 10, 37 + 25) on the stage and (60, 50) in
    // the texture of 100. The opacities multiply to 0.2, which is 51 of 255.
    EXPECT_EQ(std::tie(last.x, last.y, last.u, last.v), std::tuple(2 * 104, 50 + 2 * 62, 0.6F, 0.5F));
    EXPECT_EQ(std::tie(last.red, last.green, last.blue, last.alpha), std::tuple(0x10, 0x20, 0x30, 51));
    EXPECT_EQ(engine.toStage({200, 150}), (Point{100, 50}));
}

TEST_F(DisplayTest, ObjectsMirrorAndTurnClockwiseAroundTheirPivot)
{
    const auto bar = stage.add<Quad>(20, 10, BLACK);
    bar->setPivot({5, 0});
    bar->setScaleX(-1);
    // Setting the width must keep the mirroring: the scale becomes -2, and the edges at -5 and 15
    // from the pivot land on 10 and -30.
    bar->setWidth(40);
    EXPECT_EQ(bar->bounds(), (Rect{-30, 0, 40, 10}));

    bar->setScale(1);
    bar->setRotation(radians(90));
    EXPECT_NEAR(bar->bounds().x, -10, 1e-9);
    EXPECT_NEAR(bar->bounds().bottom(), 15, 1e-9);
}

TEST_F(DisplayTest, ABatchEndsOnlyAtANewTextureOrClipAndWhatCannotBeSeenIsSkipped)
{
    const auto addPicture = [this](Container& a_parent) { return a_parent.add<Image>(atlas.frame("run_01")); };
    addPicture(stage);
    // These three have no texture, so drawing any of them would split the two pictures around them
    // into separate batches. One is hidden, one fully transparent and one starts at the stage's
    // right edge.
    stage.add<Quad>(5, 5, BLACK)->setVisible(false);
    stage.add<Quad>(5, 5, BLACK)->setAlpha(0);
    stage.add<Quad>(5, 5, BLACK)->setX(200);
    addPicture(*stage.add<Container>());
    const auto window = stage.add<Container>();
    window->setX(20);
    // The clip reaches far below the stage and is cut to its height of 100. The second picture
    // starts at 5, just where the clip ends, so only one quad is left in this batch.
    window->setClipRect({0, 0, 5, 500});
    addPicture(*window);
    addPicture(*window)->setX(5);
    stage.add<Quad>(5, 5, BLACK);

    drawnCorners();
    ASSERT_EQ(list.batches().size(), 3U);
    EXPECT_EQ(list.batches()[0].quadCount, 2U);
    EXPECT_EQ(list.batches()[1].quadCount, 1U);
    EXPECT_EQ(list.batches()[1].clip, (Rect{20, 0, 5, 100}));
    EXPECT_EQ(list.batches()[2].texture, nullptr);
}

TEST_F(DisplayTest, AChildMovesBetweenParentsAndMayOutliveThem)
{
    auto first = std::make_shared<Container>();
    auto second = std::make_shared<Container>();
    const auto child = first->add<Container>();
    const auto sibling = second->add<Container>();

    second->addChild(child);
    // Adding a child to the parent it already has moves it to the end, behind the child that has
    // just arrived.
    second->addChild(sibling);
    EXPECT_TRUE(first->children().empty());
    EXPECT_THAT(second->children(), ElementsAre(child, sibling));

    second.reset();
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(DisplayTest, TextIsKernedWrappedAlignedAndScaled)
{
    BitmapFont::registerFont(std::make_unique<BitmapFont>(blankTexture(device, 16), *xmlOf(FONT)), "test.fnt");
    struct Case
    {
        TextStyle style;
        std::string_view text;
        std::vector<Point> glyphs;
    };
    // In the first case V stands at 10 - 3 + 1 = 8, and the unknown "?" takes no room, so the last
    // A follows at 7 + 10 = 17. Size 20 doubles the font's 10. In the fourth, the spaces at the
    // break do not count, so the line is 25 wide and starts at 5. An empty line keeps its height
    // of 12, and a word wider than the field stays in one piece.
    const Case cases[]{
        {{100, 40, "test", HAlign::Left, VAlign::Top}, "AV?A", {{0, 0}, {8, 2}, {17, 0}}},
        {{100, 40, "test", HAlign::Center, VAlign::Center}, "AA", {{40, 14}, {50, 14}}},
        {{100, 40, "test", HAlign::Right, VAlign::Bottom, 20}, "AA", {{60, 16}, {80, 16}}},
        {{30, 40, "test", HAlign::Right, VAlign::Top}, "A A  A", {{5, 0}, {20, 0}, {20, 12}}},
        {{100, 40, "test", HAlign::Left, VAlign::Top}, "A\n\nA", {{0, 0}, {0, 24}}},
        {{15, 40, "test", HAlign::Left, VAlign::Top}, "AA A", {{0, 0}, {10, 0}, {0, 12}}},
    };
    for (const auto& [style, text, glyphs] : cases) {
        // Starts with another text, so glyphs left over from it would show up among the corners.
        const auto field = stage.add<TextField>(style, "VVVV");
        field->setText(text);
        EXPECT_EQ(drawnCorners(), glyphs) << text;
        // Without this the next case would find these glyphs in its drawing too.
        field->removeFromParent();
    }
}

} // namespace
} // namespace plinkett
