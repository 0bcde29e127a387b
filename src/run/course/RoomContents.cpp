#include "run/course/RoomContents.h"

#include <algorithm>

namespace plinkett {

namespace {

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
