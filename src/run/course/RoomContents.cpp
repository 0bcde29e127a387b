#include "run/course/RoomContents.h"

#include "engine/core/AssetError.h"
#include "run/Street.h"

#include <algorithm>
#include <cmath>

namespace plinkett {

namespace {

std::string whole(double a_number)
{
    return std::to_string(std::lround(a_number));
}

/// A hit area that the runner could never meet would leave its building as a picture that he runs through.
void checkHitArea(const MapObject& a_object)
{
    const std::string area = a_object.label() + ", a hit area, ";
    if (a_object.width <= 0 || a_object.height <= 0) {
        throw AssetError(area + "is " + whole(a_object.width) + " pixels wide and " + whole(a_object.height) + " high");
    }
    const double right = a_object.x + a_object.width;
    const double bottom = a_object.y + a_object.height;
    // The sides are where rooms meet, and any room may follow any other; above and below there is no neighbour, so
    // a tower may rise past the top of the map, and a hit area reach down into the street.
    if (a_object.x < 0 || right > ROOM_WIDTH) {
        throw AssetError(area + "reaches from x " + whole(a_object.x) + " to " + whole(right) +
                         ", past the sides of its room at 0 and " + whole(ROOM_WIDTH));
    }
    if (a_object.y >= GROUND_Y) {
        throw AssetError(area + "lies from y " + whole(a_object.y) + " to " + whole(bottom) + ", below the street at " +
                         whole(GROUND_Y));
    }
    if (bottom <= 0) {
        throw AssetError(area + "lies from y " + whole(a_object.y) + " to " + whole(bottom) +
                         ", above the top of its room at 0");
    }
}

bool belongsTo(const CollisionRectangle& a_rect, const Block& a_block)
{
    const Point halfSize{a_block.width() / 2, a_block.height() / 2};
    return overlaps(a_rect.position(), a_rect.collision.collBox, {a_block.x(), a_block.y() - halfSize.y}, halfSize);
}

template <class Object>
void sortByX(std::vector<std::shared_ptr<Object>>& a_objects)
{
    std::ranges::stable_sort(a_objects, {}, &Object::mapX);
}

} // namespace

RoomContents RoomContents::fromMap(const TilemapDef& a_map, Clock& a_runClock)
{
    RoomContents contents;
    std::shared_ptr<Vehicle> car;
    std::shared_ptr<Vehicle> helicopter;
    for (const MapObject& object : a_map.elements) {
        if (object.name == "rect") {
            checkHitArea(object);
            contents.collisionRects.push_back(std::make_shared<CollisionRectangle>(object));
        } else if (object.name == "car") {
            car = std::make_shared<Car>(a_runClock);
        } else if (object.name == "helicopter") {
            helicopter = std::make_shared<Helicopter>(a_runClock);
        } else if (object.name == "alasin") {
            contents.alasins.push_back(std::make_shared<Alasin>(a_runClock, object.x + object.width / 2));
        } else {
            contents.blocks.push_back(std::make_shared<Block>(object));
        }
    }
    contents.vehicles = {car, helicopter};
    std::erase(contents.vehicles, nullptr);

    for (const auto& rect : contents.collisionRects) {
        const auto block =
            std::ranges::find_if(contents.blocks, [&rect](const auto& a_block) { return belongsTo(*rect, *a_block); });
        rect->block = block != contents.blocks.end() ? block->get() : nullptr;
    }
    sortByX(contents.blocks);
    sortByX(contents.alasins);
    return contents;
}

} // namespace plinkett
