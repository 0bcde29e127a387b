/*
 * Builds a sorted table of named pictures from a frame list and answers lookups by name or by
 * prefix. The constructor reads and checks each entry, then sorts them once; `find`, `frame` and
 * `frames` all rest on the binary search in `firstFrom`, which needs that order. The pointers and
 * references handed out lead into the atlas's own table, which is not changed after construction,
 * so they last as long as the atlas.
 */
#include "engine/texture/TextureAtlas.h"

#include "engine/core/AssetError.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace plinkett {

namespace {

std::string numberText(double a_number)
{
    std::array<char, 32> digits{};
    // Fixed notation avoids exponents in messages. A value such as 1e300 needs more than 32
    // characters that way, and then the shortest form is used, which does fit.
    auto written = std::to_chars(digits.data(), digits.data() + digits.size(), a_number, std::chars_format::fixed);
    if (written.ec != std::errc{}) {
        written = std::to_chars(digits.data(), digits.data() + digits.size(), a_number);
    }
    return {digits.data(), written.ptr};
}

/// Trimming cuts a picture's empty margin away, so what is left lies within the whole picture: a frame offset beyond
/// that would draw it elsewhere, while its size still takes touches where the picture should be.
void checkLiesWithinItsFrame(const SubTexture& a_frame)
{
    // A region of 30 by 40 at offset 5, 8 ends at 35, 48 and so fits a frame of 36 by 50.
    const Point end = a_frame.offset + Point{a_frame.region.width, a_frame.region.height};
    if (a_frame.offset.x < 0 || a_frame.offset.y < 0 || end.x > a_frame.size.x || end.y > a_frame.size.y) {
        throw AssetError("the picture \"" + a_frame.name + "\" of " + numberText(a_frame.region.width) + " by " +
                         numberText(a_frame.region.height) + " lies outside its frame of " +
                         numberText(a_frame.size.x) + " by " + numberText(a_frame.size.y) + ", at frameX " +
                         numberText(-a_frame.offset.x) + " and frameY " + numberText(-a_frame.offset.y));
    }
}

} // namespace

TextureAtlas::TextureAtlas(std::string a_frameListPath, std::unique_ptr<Texture> a_texture,
                           const XmlDocument& a_frameList)
    : _frameListPath(std::move(a_frameListPath)), _texture(std::move(a_texture))
{
    for (const pugi::xml_node element : requiredChild(a_frameList, "TextureAtlas").children("SubTexture")) {
        const Rect region = readRegion(element, *_texture);
        // The list gives the frame's corner relative to the region, hence the sign change: a
        // frameX of -5 means that 5 columns were trimmed on the left. Without frame attributes the
        // picture counts as untrimmed, with offset 0 and the region's own size.
        SubTexture frame{element.attribute("name").value(),
                         _texture.get(),
                         region,
                         {-numberAttribute(element, "frameX", 0), -numberAttribute(element, "frameY", 0)},
                         {numberAttribute(element, "frameWidth", region.width),
                          numberAttribute(element, "frameHeight", region.height)}};
        if (frame.name.empty() || frame.size.x <= 0 || frame.size.y <= 0) {
            throw AssetError("the picture \"" + frame.name + "\" has no name or no size");
        }
        checkLiesWithinItsFrame(frame);
        _frames.push_back(std::move(frame));
    }
    // Must come after the last insertion, since `firstFrom` searches by halving.
    std::ranges::sort(_frames, {}, &SubTexture::name);
}

const SubTexture* TextureAtlas::find(std::string_view a_name) const
{
    const auto frame = firstFrom(a_name);
    // The search yields the first name not below the one asked for, which may be another: asking
    // for "b" can land on "ba".
    return frame != _frames.end() && frame->name == a_name ? &*frame : nullptr;
}

const SubTexture& TextureAtlas::frame(std::string_view a_name) const
{
    const SubTexture* found = find(a_name);
    if (found == nullptr) {
        throw AssetError(_frameListPath, "there is no picture \"" + std::string(a_name) + "\"");
    }
    return *found;
}

FrameList TextureAtlas::frames(std::string_view a_prefix) const
{
    FrameList found;
    // Names with a common prefix stand next to each other once sorted, so the run ends at the
    // first mismatch. The order goes by characters, not numbers: "walk10" comes before "walk2".
    for (auto frame = firstFrom(a_prefix); frame != _frames.end() && frame->name.starts_with(a_prefix); ++frame) {
        found.push_back(&*frame);
    }
    if (found.empty()) {
        throw AssetError(_frameListPath, "there is no clip \"" + std::string(a_prefix) + "\"");
    }
    return found;
}

std::vector<SubTexture>::const_iterator TextureAtlas::firstFrom(std::string_view a_name) const
{
    return std::ranges::partition_point(_frames, [a_name](const SubTexture& a_frame) { return a_frame.name < a_name; });
}

} // namespace plinkett
