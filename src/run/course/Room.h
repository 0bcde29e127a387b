#pragma once

#include "collision/World.h"
#include "run/course/RoomContents.h"
#include "run/world/Coin.h"

namespace plinkett {

/// One stretch of the course. It is built once, and shown again and again further along the world layer.
class Room
{
public:
    /// Its entry in the level list.
    std::string mapName;
    /// Raises a growing building, when the runner comes near it.
    std::function<void(Block&)> blockSpawnFunc;

    Room(World& a_world, Container& a_worldLayer, RoomContents a_contents);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    /// The new list holds every star of the old one.
    void setCoins(std::vector<std::shared_ptr<Coin>> a_coins);

    /// Where it begins in the world layer.
    double x() const { return _x; }

    /// Obstacles move at once. Buildings and stars follow in batches, over the next few updates.
    void show(double a_newX);
    void hide();
    /// Once a frame while it is one of the two newest on show.
    void update(Point a_heroPosition);
    /// Of its vehicles.
    void stop();
    void resume();
    /// Hidden, with everything at its place on the map.
    void reset();

private:
    void placeObstacles();
    void placeNextBatch();
    void growNextBuilding(double a_heroX);

    World& _world;
    RoomContents _contents;
    std::vector<std::shared_ptr<Coin>> _coins;
    std::shared_ptr<Container> _objectGroup;
    CollisionGroup _collisionGroup;

    double _x = 0;
    bool _isShown = false;
    std::size_t _nextBuilding = 0;
    std::size_t _blocksToShowCount = 0;
    std::size_t _coinsToInitCount = 0;
};

} // namespace plinkett
