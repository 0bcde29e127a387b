/*
 * Feeds small pieces of map XML to TMXparser and checks the TilemapDef that comes out, or the
 * error when a map holds something the parser would get wrong. parse() wraps the content in a map
 * element with usable sizes, and objects() wraps objects in a layer, so a test spells out only the
 * part it is about. The tests run without a game, since the parser needs nothing but the XML.
 */
#include "levelEditor/TMXparser.h"

#include "support/AssetTexts.h"

#include <gmock/gmock.h>

namespace plinkett {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Valid sizes for tests that are not about them. The map is 18 tiles of 64 pixels wide, which
// gives the 1152 checked below.
constexpr const char* SIZES = R"(width="18" height="10" tilewidth="64" tileheight="32")";

// Pass a_attributes to replace the sizes, not to add to them. A test that wants more attributes
// joins them to SIZES itself.
TilemapDef parse(const std::string& a_content, const std::string& a_attributes = SIZES)
{
    return TMXparser::parseMap(*xmlOf("<map " + a_attributes + ">" + a_content + "</map>"));
}

std::string objects(const std::string& a_objects)
{
    return "<objectgroup>" + a_objects + "</objectgroup>";
}

TEST(TMXparserTest, PairsLayersWithTilesetsInReverse)
{
    const TilemapDef map = parse(R"(<tileset firstgid="1" name="first"/><tileset firstgid="9" name="second"/>
        <layer><data encoding="csv">1,2,
3</data></layer><layer><data encoding="csv">4</data></layer>)");

    EXPECT_EQ(map.pixelWidth(), 1152);
    ASSERT_EQ(map.tileLayers.size(), 2U);
    // The text is split at the commas and nothing else, so the line break stays in front of the 3.
    EXPECT_THAT(map.tileLayers[0].gids, ElementsAre("1", "2", "\n3"));
    // With two tilesets the first layer takes index 1, the one that starts at 9, and the second
    // layer takes index 0.
    EXPECT_EQ(map.tileLayers[0].tIndex, 1U);
    EXPECT_EQ(map.tileLayers[0].tilesetInfo.firstGid, 9);
    EXPECT_EQ(map.tileLayers[1].tilesetInfo.name, "first");
}

TEST(TMXparserTest, RoundsPlacesAndSplitsTypesAcrossAllObjectLayers)
{
    const TilemapDef map = parse(objects(R"(<object name="rect" x="-0.5" y="-1.6" width="47.5" height="47.4"/>
                                            <object type="-1"/>)") +
                                 objects(R"(<object type="2_90"/><object class="1_0_0.5"/><object type=""/>)"));

    const MapObject& rect = map.elements.at(0);
    // A half is rounded up: -0.5 becomes 0, where std::round would give -1, and 47.5 becomes 48.
    // The others go to the nearest whole number, -1.6 to -2 and 47.4 to 47.
    EXPECT_EQ(std::tie(rect.name, rect.x, rect.y, rect.width, rect.height), std::tuple("rect", 0, -2, 48, 47));
    using Type = std::array<double, 3>;
    std::vector<Type> types;
    for (const MapObject& object : map.elements) {
        types.push_back({object.scaleX, object.rotation, object.scaleY});
    }
    // A type reads as scaleX, rotation and scaleY with underscores between, and parts left out
    // stay at 1, 0 and 1. So "2_90" gives 2, 90, 1. The first entry is the rect, which has no
    // type, and the fourth shows that class is read in the same way. The order runs on from one
    // object layer to the next.
    EXPECT_THAT(types, ElementsAre(Type{1, 0, 1}, Type{-1, 0, 1}, Type{2, 90, 1}, Type{1, 0, 0.5}, Type{1, 0, 1}));
}

TEST(TMXparserTest, ReadsTheHarmlessExtrasThatTiledWrites)
{
    // These sit close to things refused further down: offsets and a rotation of 0, infinite="0",
    // and a tileset that only names its source. A check that went by the presence of an attribute
    // and not by its value would reject them.
    const TilemapDef map = parse(R"(<properties><property name="note">two
lines</property></properties>
        <tileset firstgid="1" source="outside.tsx"/><layer><data encoding="csv">0</data></layer><imagelayer/>
        <objectgroup offsetx="0" offsety="0">
            <object y="1e-05"><properties><property name="a" type="int" value="1"/></properties><ellipse/></object>
            <object gid="18" rotation="0"><polygon points="0,0 5,5"/></object>
        </objectgroup>)",
                                 std::string(SIZES) + R"( orientation="orthogonal" infinite="0")");

    EXPECT_EQ(map.properties.at(0).value, "two\nlines");
    EXPECT_THAT(map.elements.at(0).properties, ElementsAre(Pair("a", "1")));
    // An ellipse leaves no points, whereas the polygon in the second object hands its points on as
    // plain text.
    EXPECT_EQ(map.elements.at(0).points, std::nullopt);
    EXPECT_TRUE(map.elements.at(1).properties.empty());
    EXPECT_EQ(map.elements.at(1).points, "0,0 5,5");
}

TEST(TMXparserTest, RefusesWhatItWouldReadWrongly)
{
    struct Case
    {
        // A part of the expected message, enough to show that the map was refused for this reason
        // and not for another.
        std::string cause;
        std::string content;
        std::string attributes = SIZES;
    };
    // Each entry breaks one rule. Data must be CSV, so base64 and tile elements are both refused.
    // An empty type is accepted above, but "1__1" has an empty part in the middle and fails. The
    // gid 2147483666 is 2147483648 + 18, tile 18 with the highest of 32 bits set, and TMX uses
    // that bit for a flip. The last entries replace the attributes, because their faults lie in
    // the map element itself.
    const Case cases[]{
        {"Väärä map format!", R"(<tileset/><layer><data encoding="base64" compression="zlib">eJw=</data></layer>)"},
        {"Väärä map format!", R"(<tileset/><layer><data><tile gid="1"/></data></layer>)"},
        {"fewer tilesets than layers", R"(<layer><data encoding="csv">0</data></layer>)"},
        {"more than three parts", objects(R"(<object type="1_0_1_1"/>)")},
        {R"(the type of "car" is not a usable number)", objects(R"(<object name="car" type="enemy"/>)")},
        {"not a usable number", objects(R"(<object type="1__1"/>)")},
        {"the x of <object>", objects(R"(<object x="nan"/>)")},
        {"templates", objects(R"(<object template="car.tx" x="1" y="1"/>)")},
        {R"("rect" is turned)", objects(R"(<object name="rect" width="9" height="9" rotation="90"/>)")},
        {R"("buildingKiosk" is flipped)", objects(R"(<object name="buildingKiosk" gid="2147483666"/>)")},
        {"group layers", "<group>" + objects("<object/>") + "</group>"},
        {"offset", R"(<objectgroup offsetx="5" offsety="0"><object/></objectgroup>)"},
        {"infinite", "", std::string(SIZES) + R"( infinite="1")"},
        {"orthogonal", "", std::string(SIZES) + R"( orientation="isometric")"},
        {"map's width", "", R"(width="0" height="1" tilewidth="1" tileheight="1")"},
        {"map's tilewidth", "", R"(width="1" height="1" tileheight="1")"},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(assetErrorOf([&each] { parse(each.content, each.attributes); }), HasSubstr(each.cause));
    }
    // Calls the parser directly, because parse() would put a map element around the content.
    EXPECT_THAT(assetErrorOf([] { TMXparser::parseMap(*xmlOf("<tileset/>")); }), HasSubstr("<map> is missing"));
}

} // namespace
} // namespace plinkett
