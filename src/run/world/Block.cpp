/*
 * Builds a building's picture from a map object and makes it wobble when asked. The name in the
 * map selects the picture and, by its first letter, whether the building grows.
 */
#include "run/world/Block.h"

#include "engine/core/AssetError.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr char GROWING_MARK = 'g';

constexpr Point JOLT{3.5, 6.8};
constexpr Point SWELL{5.25, 10.2};
constexpr double SWELL_SECONDS = 0.05;
constexpr double SETTLE_SECONDS = 0.7;

bool isGrowing(const MapObject& a_object)
{
    return a_object.name.starts_with(GROWING_MARK);
}

const SubTexture& pictureOf(const MapObject& a_object)
{
    // The mark is not part of the picture's name: "gtower" is looked up as "tower". A picture
    // whose own name starts with g therefore needs a second g in the map.
    const std::string_view name = std::string_view(a_object.name).substr(isGrowing(a_object) ? 1 : 0);
    const TextureAtlas& sprites = findAtlas();
    if (const SubTexture* picture = sprites.find(name)) {
        return *picture;
    }
    // Any name that the game does not know is taken for a building, so this is also what a mistyped obstacle gives.
    throw AssetError(a_object.label() + " is a building, and " + sprites.frameListPath() + " has no picture \"" +
                     std::string(name) + "\"");
}

} // namespace

Block::Block(const MapObject& a_object)
    : Image(pictureOf(a_object)),
      isGrowingType(isGrowing(a_object)),
      mapX(a_object.x + a_object.width * a_object.scaleX / 2),
      restScale{a_object.scaleX, a_object.scaleY}
{
    // With the pivot at the bottom middle, a change of scale leaves the foot where it stands.
    setPivot({a_object.width / 2, a_object.height});
    Image::setX(mapX);
    Image::setY(a_object.y + a_object.height * a_object.scaleY / 2 + a_object.height / 2);
    setScaleX(restScale.x);
    setScaleY(restScale.y);
}

// A width of 100 jumps to 103.5, swells to 105.25 in 0.05 seconds, then bounces back. The end is
// restScale and not the size read here, so hits in the middle of a wobble do not add up. The clock
// is captured by reference and must outlive the tween.
void Block::wobble(Clock& a_clock)
{
    const Point size{width(), height()};
    setWidth(size.x + JOLT.x);
    setHeight(size.y + JOLT.y);
    const auto settle = [this, &a_clock] {
        _wobble.reset(*this, SETTLE_SECONDS, Easing::EaseOutBounce)
            .scaleX(restScale.x)
            .scaleY(restScale.y)
            .playOn(a_clock);
    };
    _wobble.reset(*this, SWELL_SECONDS, Easing::EaseOut)
        .width(size.x + SWELL.x)
        .height(size.y + SWELL.y)
        .onComplete(settle)
        .playOn(a_clock);
}

} // namespace plinkett
