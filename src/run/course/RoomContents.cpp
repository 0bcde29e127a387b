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

/// A hit area is there to stop the runner at a building of its own room. Refused are only those that cannot:
/// - a negative size, which makes no box;
/// - one wholly under the street or wholly above the room, where his box never goes: it stops above the street, and
///   his highest jump ends some 70 pixels under the top;
/// - one wholly past a side, which lies in the stretch of whatever room the course puts beside this one, and would stop
///   him there at nothing of its own map.
/// A box of no width still overlaps his, and one that overhangs a side is met like the rest of its room, which stays
/// in the world until two rooms later. Whether a room is fair is for the level solver to judge.
void checkHitArea(const MapObject& a_object)
{
    const std::string area = a_object.label() + ", a hit area, ";
    if (a_object.width < 0 || a_object.height < 0) {
        throw AssetError(area + "is " + whole(a_object.width) + " pixels wide and " + whole(a_object.height) + " high");
    }
    const double right = a_object.x + a_object.width;
    const double bottom = a_object.y + a_object.height;
    // The room's stretch runs from 0 up to where the next begins; a line of no width at 0 stands in it.
    const bool isPastTheLeft = a_object.width > 0 ? right <= 0 : right < 0;
    if (isPastTheLeft || a_object.x >= ROOM_WIDTH) {
        throw AssetError(area + "lies from x " + whole(a_object.x) + " to " + whole(right) +
                         ", wholly past a side of its room at 0 and " + whole(ROOM_WIDTH));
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
