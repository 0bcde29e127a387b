/*
 * Packs frames into one texture and lists where each one went. The constructor trims, pads and
 * bleeds every frame into a tile, keeps equal tiles once, looks for the cheapest layout and copies
 * the tiles in; frameList then writes the entries as XML. Layouts count in blocks and entries in
 * pixels, so every crossing between the two multiplies or divides by BLOCK.
 */
#include "art/sheets/Atlas.h"

#include "art/svg/Xml.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace plinkett::art {
namespace {

constexpr int PADDING = 2;
constexpr int MAX_SIDE = 4096;
/// Packing is done in whole compression blocks, so that no block mixes the colours of two frames.
constexpr int BLOCK = 4;

struct Layout
{
    std::vector<stbrp_rect> places;
    int width = 1;
    int height = 1;

    /// The area, with a nudge towards squares among near equals.
    int cost() const { return width * height + 4 * std::max(width, height); }
};

int toBlocks(int a_pixels)
{
    // Rounds up: 4 pixels take one block and 5 take two.
    return (a_pixels + BLOCK - 1) / BLOCK;
}

// Packs all tiles once for each possible width and keeps the cheapest result. Widths at which some
// tile finds no place are dropped, and among equal costs the narrowest wins.
Layout tightestLayout(const std::vector<Bitmap>& a_tiles)
{
    constexpr int MAX_BLOCKS = MAX_SIDE / BLOCK;
    std::vector<Layout> layouts;
    // The packer needs as many nodes as the target is wide to use its full precision, so one
    // buffer of the greatest width serves every attempt.
    std::vector<stbrp_node> nodes(MAX_BLOCKS);
    for (int width = 1; width <= MAX_BLOCKS; ++width) {
        Layout layout;
        for (const Bitmap& tile : a_tiles) {
            layout.places.push_back({.w = toBlocks(tile.width()), .h = toBlocks(tile.height())});
        }
        stbrp_context context;
        stbrp_init_target(&context, width, MAX_BLOCKS, nodes.data(), MAX_BLOCKS);
        if (stbrp_pack_rects(&context, layout.places.data(), static_cast<int>(layout.places.size())) != 0) {
            for (const stbrp_rect& place : layout.places) {
                // The size is measured from the placed tiles, as they may not fill the width that
                // was tried.
                layout.width = std::max(layout.width, place.x + place.w);
                layout.height = std::max(layout.height, place.y + place.h);
            }
            layouts.push_back(std::move(layout));
        }
    }
    if (layouts.empty()) {
        throw std::runtime_error("The frames do not fit into " + std::to_string(MAX_SIDE) + " pixels square");
    }
    return *std::ranges::min_element(layouts, {}, &Layout::cost);
}

} // namespace

Atlas::Atlas(const std::vector<Frame>& a_frames)
{
    std::vector<Bitmap> tiles;
    std::vector<std::size_t> tileOfEntry;
    for (const auto& [name, bitmap] : a_frames) {
        const Box visible = visibleBox(bitmap);
        // The padding goes on all sides, and the rounding adds to the right and bottom: a visible
        // width of 13 becomes 17 with padding, then 20.
        Bitmap tile =
            crop(bitmap, {visible.x - PADDING, visible.y - PADDING, toBlocks(visible.width + 2 * PADDING) * BLOCK,
                          toBlocks(visible.height + 2 * PADDING) * BLOCK});
        bleed(tile);
        // When no equal tile exists, find returns the end, whose index is exactly where the new
        // tile is then added.
        tileOfEntry.push_back(std::ranges::find(tiles, tile) - tiles.begin());
        if (tileOfEntry.back() == tiles.size()) {
            tiles.push_back(std::move(tile));
        }
        // The place stays empty until the layout is known. Frames that share a tile still get an
        // entry each.
        _entries.push_back({name, {}, visible, bitmap.width(), bitmap.height()});
    }

    const Layout layout = tightestLayout(tiles);
    _texture = Bitmap(layout.width * BLOCK, layout.height * BLOCK);
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const Bitmap& tile = tiles[tileOfEntry[index]];
        const int left = layout.places[tileOfEntry[index]].x * BLOCK;
        const int top = layout.places[tileOfEntry[index]].y * BLOCK;
        tile.forEach([&](int a_x, int a_y) { _texture.at(left + a_x, top + a_y) = tile.at(a_x, a_y); });
        Entry& entry = _entries[index];
        // The place leaves the padding out: a tile at block 3 starts at pixel 12 and its frame at
        // 14.
        entry.place = {left + PADDING, top + PADDING, entry.visible.width, entry.visible.height};
    }
}

std::string Atlas::frameList(const std::string& a_imageFile) const
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("TextureAtlas");
    setAttribute(list, "imagePath", a_imageFile);
    for (const Entry& entry : _entries) {
        pugi::xml_node frame = list.append_child("SubTexture");
        setAttribute(frame, "name", entry.name);
        setNumbers(
            frame,
            {{"x", entry.place.x}, {"y", entry.place.y}, {"width", entry.place.width}, {"height", entry.place.height}});
        // Only a trimmed frame needs its full size and offset. The offset is negative, as the full
        // frame starts before the visible part: 7 clear columns cut from the left give a frameX of
        // -7.
        if (entry.visible != Box{0, 0, entry.fullWidth, entry.fullHeight}) {
            setNumbers(frame, {{"frameX", -entry.visible.x},
                               {"frameY", -entry.visible.y},
                               {"frameWidth", entry.fullWidth},
                               {"frameHeight", entry.fullHeight}});
        }
    }
    return toText(document);
}

} // namespace plinkett::art
