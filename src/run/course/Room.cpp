/*
 * Moves one prebuilt set of obstacles and stars to a new place each time the room is shown. `show`
 * places the obstacles and joins the collision world at once, then `update` places stars and
 * buildings in batches, counting down from the end of each list, and raises the growing buildings
 * from the left. `hide` takes the room out of the world, and `reset` also puts everything back at
 * its map place.
 */
#include "run/course/Room.h"

namespace plinkett {

namespace {

constexpr int COINS_PER_BATCH = 16;
constexpr int BLOCKS_PER_BATCH = 6;
constexpr double ANVIL_ARMING_DISTANCE = 900;
constexpr double GROWING_DISTANCE = 960;

template <class Object>
void addAll(Container& a_group, const std::vector<std::shared_ptr<Object>>& a_objects)
{
    for (const auto& object : a_objects) {
        a_group.addChild(object);
    }
}

template <class Object>
void addAll(CollisionGroup& a_group, const std::vector<std::shared_ptr<Object>>& a_objects)
{
    for (const auto& object : a_objects) {
        a_group.objects.push_back(&object->collision);
    }
}

} // namespace

Room::Room(World& a_world, Container& a_worldLayer, RoomContents a_contents)
    : _world(a_world), _contents(std::move(a_contents)), _objectGroup(a_worldLayer.add<Container>())
{
    addAll(*_objectGroup, _contents.vehicles);
    addAll(*_objectGroup, _contents.blocks);
    addAll(*_objectGroup, _contents.alasins);
    setCoins({});
    reset();
}

void Room::setCoins(std::vector<std::shared_ptr<Coin>> a_coins)
{
    // Nothing is taken out of the container here, so a star missing from the new list would no
    // longer be placed with the room.
    _coins = std::move(a_coins);
    addAll(*_objectGroup, _coins);

    // Hit areas come last, so that a star against a wall is still taken.
    _collisionGroup.objects.clear();
    addAll(_collisionGroup, _contents.vehicles);
    addAll(_collisionGroup, _contents.alasins);
    addAll(_collisionGroup, _coins);
    addAll(_collisionGroup, _contents.collisionRects);
}

void Room::show(double a_newX)
{
    // While the room is on show another call changes nothing, not even its place; it has to be
    // hidden before it can move.
    if (std::exchange(_isShown, true)) {
        return;
    }
    _x = a_newX;
    _objectGroup->setVisible(true);
    placeObstacles();
    for (const auto& vehicle : _contents.vehicles) {
        vehicle->isOn = true;
    }
    _nextBuilding = 0;
    _blocksToShowCount = _contents.blocks.size();
    _coinsToInitCount = _coins.size();
    _world.addGroup(_collisionGroup);
}

void Room::hide()
{
    _isShown = false;
    _world.removeGroup(_collisionGroup);
    _objectGroup->setVisible(false);
    for (const auto& vehicle : _contents.vehicles) {
        vehicle->reset();
    }
}

void Room::update(Point a_heroPosition)
{
    placeNextBatch();
    for (const auto& alasin : _contents.alasins) {
        // The `|=` keeps it armed even if the distance grows again.
        alasin->isOn |= alasin->x() - a_heroPosition.x < ANVIL_ARMING_DISTANCE;
        alasin->update();
    }
    for (const auto& vehicle : _contents.vehicles) {
        vehicle->update(a_heroPosition);
    }
    growNextBuilding(a_heroPosition.x);
}

void Room::stop()
{
    for (const auto& vehicle : _contents.vehicles) {
        vehicle->stop();
    }
}

void Room::resume()
{
    for (const auto& vehicle : _contents.vehicles) {
        vehicle->resume();
    }
}

void Room::reset()
{
    // The constructor comes here too, so `hide` must work on a room that was never shown, and
    // `World::removeGroup` on a group that was never added.
    hide();
    _x = 0;
    _blocksToShowCount = _coinsToInitCount = 0;
    placeObstacles();
    for (const auto& block : _contents.blocks) {
        block->setX(block->mapX);
    }
    for (const auto& coin : _coins) {
        coin->reset(_x);
    }
}

void Room::placeObstacles()
{
    for (const auto& vehicle : _contents.vehicles) {
        vehicle->setX(_x + Vehicle::START_X);
    }
    for (const auto& alasin : _contents.alasins) {
        alasin->setX(_x + alasin->mapX);
        alasin->reset();
    }
    for (const auto& rect : _contents.collisionRects) {
        rect->setX(_x + rect->mapX);
    }
}

void Room::placeNextBatch()
{
    for (int i = 0; i < COINS_PER_BATCH && _coinsToInitCount > 0; ++i) {
        _coins[--_coinsToInitCount]->reset(_x);
    }
    // With 14 blocks the first update places 13 to 8, the second 7 to 2 and the third 1 and 0. An
    // index at or above the count is therefore placed.
    for (int i = 0; i < BLOCKS_PER_BATCH && _blocksToShowCount > 0; ++i) {
        Block& block = *_contents.blocks[--_blocksToShowCount];
        block.setX(_x + block.mapX);
        if (block.isGrowingType) {
            block.setScale(0);
        }
    }
}

// Handles one building an update at most, so a growing one holds up those to its right until it is
// placed and near. With the runner at 1000 it grows at 1959 but still waits at 1960.
void Room::growNextBuilding(double a_heroX)
{
    if (_nextBuilding == _contents.blocks.size()) {
        return;
    }
    Block& block = *_contents.blocks[_nextBuilding];
    if (!block.isGrowingType) {
        ++_nextBuilding;
    } else if (_nextBuilding >= _blocksToShowCount && block.x() - a_heroX < GROWING_DISTANCE) {
        // Not before its batch has placed it: until then it stands where it was last put, which is where its room was
        // shown before, or its place in the map at the room's first showing and after a reset, and may seem near.
        ++_nextBuilding;
        blockSpawnFunc(block);
    }
}

} // namespace plinkett
