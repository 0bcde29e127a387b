/*
 * Packs small frames into an atlas and checks it from two sides: the frame list must lead back to
 * the original pictures, and the pixels around each place must suit texture filtering. Both tests
 * crop the finished texture, the first by the attributes of the list and the second by the atlas
 * entries.
 */
#include "art/sheets/Atlas.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace plinkett::art {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

Bitmap dotAt(int a_x, int a_y)
{
    Bitmap bitmap(20, 12);
    bitmap.at(a_x, a_y) = RED;
    return bitmap;
}

TEST(AtlasTest, TheFrameListPutsEveryVisiblePixelBackWhereItWas)
{
    const std::vector<Frame> frames{{"dot", dotAt(5, 3)},
                                    {"sameDotElsewhere", dotAt(14, 8)},
                                    {"corner", dotAt(19, 11)},
                                    {"solid", Bitmap(9, 7, BLUE)},
                                    {"empty", Bitmap(6, 6)}};
    const Atlas atlas(frames);
    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(atlas.frameList("sheet.png").c_str()));

    for (const Frame& frame : frames) {
        const pugi::xml_node entry = list.document_element().find_child_by_attribute("name", frame.name.c_str());
        const auto number = [&](const char* a_name, int a_default = 0) {
            return entry.attribute(a_name).as_int(a_default);
        };
        const Bitmap stored = crop(atlas.texture(), {number("x"), number("y"), number("width"), number("height")});
        // A frame without these attributes counts as untrimmed, so its stored size is its full
        // size.
        Bitmap restored(number("frameWidth", stored.width()), number("frameHeight", stored.height()));
        stored.forEach([&](int a_x, int a_y) {
            // Clear pixels are skipped because a margin may reach past the frame: beside the dot
            // at x 19 it would land on 20, outside a width of 20.
            if (stored.at(a_x, a_y).a > 0) {
                // The offsets are negative for trimmed frames. A dot stored at 1, 1 returns to 5,
                // 3 with offsets of -4 and -2.
                restored.at(a_x - number("frameX"), a_y - number("frameY")) = stored.at(a_x, a_y);
            }
        });
        EXPECT_TRUE(restored == frame.bitmap) << frame.name;
    }
    EXPECT_EQ(atlas.entries()[0].place, atlas.entries()[1].place);
}

TEST(AtlasTest, FilteringAtAnEdgeMeetsOnlyTheFramesOwnColour)
{
    const Atlas atlas({{"dot", dotAt(5, 3)}, {"solid", Bitmap(9, 7, BLUE)}});
    const auto withPadding = [&](int a_entry) {
        const Box place = atlas.entries()[a_entry].place;
        return crop(atlas.texture(), {place.x - 2, place.y - 2, place.width + 4, place.height + 4});
    };

    // Filtering mixes in the colour of clear neighbours too, so they must be red, not black.
    Bitmap dotInClearRed(7, 7, {255, 0, 0, 0});
    dotInClearRed.at(3, 3) = RED;
    EXPECT_TRUE(withPadding(0) == dotInClearRed);
    EXPECT_TRUE(withPadding(1) == Bitmap(13, 11, BLUE));
}

} // namespace
} // namespace plinkett::art
