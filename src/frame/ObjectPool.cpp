/*
 * Stores pooled and parked objects with their types erased, in two maps kept in `AppScope`. The
 * typed templates in the header cast back on the way out, so a name must be used with one type
 * only.
 */
#include "frame/ObjectPool.h"

#include "engine/core/AppScope.h"

#include <map>
#include <vector>

namespace plinkett {

namespace {

struct Pools
{
    // The keys are views, so the characters of a name must outlive the pools, as string literals
    // do.
    std::map<std::string_view, std::vector<std::shared_ptr<void>>> objects;
    std::map<std::string_view, std::shared_ptr<void>> singleObjects;
};

Pools& pools()
{
    return AppScope::get<Pools>();
}

} // namespace

void ObjectPool::dispose()
{
    pools() = {};
}

void ObjectPool::push(std::string_view a_type, std::shared_ptr<void> a_obj)
{
    pools().objects[a_type].push_back(std::move(a_obj));
}

bool ObjectPool::has(std::string_view a_type)
{
    return !pools().objects[a_type].empty();
}

// Hands out the object pushed last and gives up the pool's share in it.
std::shared_ptr<void> ObjectPool::pop(std::string_view a_type)
{
    auto& stack = pools().objects[a_type];
    if (stack.empty()) {
        return nullptr;
    }
    std::shared_ptr<void> object = std::move(stack.back());
    stack.pop_back();
    return object;
}

// An unknown id gets a null entry, so the caller can fill or empty the place through the
// reference.
std::shared_ptr<void>& ObjectPool::single(std::string_view a_id)
{
    return pools().singleObjects[a_id];
}

} // namespace plinkett
