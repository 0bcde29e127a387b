/*
 * Tests the hero against the loose components, then against each group, and last against the
 * floor. Contacts are reported at once through the hero's callback, which may change the lists
 * during the walk; hence the index loops and the nulls left by removal. Positions are read afresh
 * for each test, so a handler that moves the hero affects the tests after it.
 */
#include "collision/World.h"

#include <algorithm>

namespace plinkett {

namespace {

constexpr std::size_t USUAL_ENTRIES = 16;

bool collide(const CollisionComponent& a_first, const CollisionComponent& a_second)
{
    return overlaps(a_first.owner->position(), a_first.collBox, a_second.owner->position(), a_second.collBox);
}

/// A solid ends the walk of its group.
void test(const CollisionComponent& a_hero, const CollisionGroup& a_group)
{
    for (std::size_t i = 0; i < a_group.objects.size(); ++i) { // NOLINT(modernize-loop-convert): the list may grow
        CollisionComponent* other = a_group.objects[i];
        if (other == nullptr || !collide(a_hero, *other)) {
            continue;
        }
        const bool isSolid = other->tag == CollisionTag::None || other->tag == CollisionTag::CollisionRectangle;
        a_hero.postContact(isSolid ? Contact::HitBlock : Contact::Hit, other);
        // Ends this list only; update() still goes on to the remaining groups.
        if (isSolid) {
            return;
        }
    }
}

template <class Entry>
void forget(std::vector<Entry*>& a_list, const Entry& a_entry)
{
    std::ranges::replace(a_list, &a_entry, nullptr);
}

} // namespace

World::World()
{
    _objList.objects.reserve(USUAL_ENTRIES);
    _collGroups.reserve(USUAL_ENTRIES);
}

void World::addObject(CollisionComponent& a_component)
{
    // Adding a component again leaves it listed once, now at the end of the order.
    removeObject(a_component);
    _objList.objects.push_back(&a_component);
}

void World::removeObject(const CollisionComponent& a_component)
{
    forget(_objList.objects, a_component);
}

// Unlike a component, a group added twice is tested twice; removal takes out both entries.
void World::addGroup(CollisionGroup& a_group)
{
    _collGroups.push_back(&a_group);
}

void World::removeGroup(const CollisionGroup& a_group)
{
    forget(_collGroups, a_group);
}

void World::update(CollisionComponent& a_hero, double& a_verticalSpeed)
{
    // Nulls are dropped only here, before any walk begins. A contact handler must therefore not
    // call update(), which would shift the entries under the running loop.
    std::erase(_objList.objects, nullptr);
    std::erase(_collGroups, nullptr);

    test(a_hero, _objList);
    for (std::size_t i = 0; i < _collGroups.size(); ++i) { // NOLINT(modernize-loop-convert): the list may grow
        if (_collGroups[i] != nullptr) {
            test(a_hero, *_collGroups[i]);
        }
    }

    // With a half height of 20 the hero stands at 415. Falling to 420 sets it back to 415 with
    // speed 0, while a negative speed, a rise, is left alone.
    const double standingY = FLOOR_Y - a_hero.collBox.y;
    if (a_hero.owner->y() > standingY && a_verticalSpeed >= 0) {
        a_verticalSpeed = 0;
        a_hero.owner->setY(standingY);
        // The floor is reported on landing only, not on each frame. Nothing here clears the flag,
        // so whatever lifts the hero off must do so, or the next landing goes unreported.
        if (!std::exchange(a_hero.isOnGround, true)) {
            a_hero.postContact(Contact::Floor, nullptr);
        }
    }
}

} // namespace plinkett
