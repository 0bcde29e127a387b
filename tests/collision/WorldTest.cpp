/*
 * Runs a collision world against a single hero and checks which contacts are reported, in which
 * order, and what becomes of the hero's height and speed. The fixture's make builds boxes, update
 * moves the world one step and turns the contacts into short texts, and onHit lets a test change
 * the world from inside such a contact. Boxes stand at the origin unless told otherwise, right on
 * the hero.
 */
#include "collision/World.h"

#include "engine/display/Container.h"

#include <gmock/gmock.h>

#include <deque>

namespace plinkett {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorldTest : public testing::Test
{
public:
    Container layer;
    // A deque keeps its elements in place as it grows at the end, which hero and the pointers in
    // the groups depend on. Both layer and components must stand above hero, whose initialiser
    // calls make.
    std::deque<CollisionComponent> components;
    World world;
    CollisionComponent& hero = make("hero", CollisionTag::None);
    double speed = 0;
    std::function<void(CollisionComponent&)> onHit;

    /// A box of 20 by 20.
    CollisionComponent& make(const char* a_name, CollisionTag a_tag, Point a_center = {})
    {
        const auto owner = layer.add<Container>(a_name);
        owner->setPosition(a_center);
        return components.emplace_back(Point{10, 10}, owner.get(), a_tag);
    }

    std::vector<std::string> update()
    {
        std::vector<std::string> contacts;
        hero.postContactCallB = [&](Contact a_kind, CollisionComponent* a_other) {
            if (a_kind == Contact::Floor) {
                contacts.emplace_back("floor");
                return;
            }
            contacts.push_back((a_kind == Contact::Hit ? "hit " : "block ") + a_other->owner->name());
            if (onHit) {
                onHit(*a_other);
            }
        };
        world.update(hero, speed);
        return contacts;
    }
};

TEST_F(WorldTest, BoxesThatOnlyTouchDoNotOverlap)
{
    world.addObject(make("beside", CollisionTag::Car, {20, 0}));
    world.addObject(make("above", CollisionTag::Car, {0, -20}));
    world.addObject(make("corner", CollisionTag::Car, {-19, 19}));
    EXPECT_THAT(update(), ElementsAre("hit corner"));
    EXPECT_THAT(update(), ElementsAre("hit corner")) << "for as long as the overlap lasts";
}

TEST_F(WorldTest, ASolidEndsTheWalkOfItsOwnGroupOnly)
{
    CollisionGroup first{{&make("star", CollisionTag::Coin), &make("wall", CollisionTag::CollisionRectangle),
                          &make("second wall", CollisionTag::CollisionRectangle)}};
    CollisionGroup second{{&make("anvil", CollisionTag::None), &make("hidden star", CollisionTag::Coin)}};
    world.addGroup(first);
    world.addGroup(second);
    world.addObject(make("shield", CollisionTag::ShieldPowerup));
    // Objects come before groups. In the first group the wall ends the walk, so the second wall
    // stays unreported, while the second group is walked afresh until its anvil.
    EXPECT_THAT(update(), ElementsAre("hit shield", "hit star", "block wall", "block anvil"));

    // The shield's contact already removes the group, before its turn comes.
    onHit = [&](CollisionComponent&) { world.removeGroup(second); };
    EXPECT_THAT(update(), ElementsAre("hit shield", "hit star", "block wall"));
}

TEST_F(WorldTest, PickupsThatRemoveThemselvesSkipNoNeighbour)
{
    for (const char* name : {"a", "b", "c"}) {
        world.addObject(make(name, CollisionTag::SavemeItem));
    }
    onHit = [this](CollisionComponent& a_pickup) { world.removeObject(a_pickup); };
    EXPECT_THAT(update(), ElementsAre("hit a", "hit b", "hit c"));
    EXPECT_THAT(update(), IsEmpty());
}

TEST_F(WorldTest, TheFloorStopsAFallOnceAndLetsARiseThrough)
{
    hero.owner->setY(430);
    speed = -1;
    EXPECT_THAT(update(), IsEmpty());
    EXPECT_EQ(hero.owner->y(), 430);

    speed = 12;
    EXPECT_THAT(update(), ElementsAre("floor"));
    EXPECT_EQ(hero.owner->y(), 425);
    EXPECT_EQ(speed, 0);

    // Without speed the hero is still put back to 425, yet no new contact is told.
    hero.owner->setY(426);
    EXPECT_THAT(update(), IsEmpty());
    EXPECT_EQ(hero.owner->y(), 425);
}

} // namespace
} // namespace plinkett
