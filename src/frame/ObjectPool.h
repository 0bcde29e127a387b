#pragma once

#include <memory>
#include <string_view>

namespace plinkett {

/// The name of a pool, tied to the type that it holds.
template <class Object>
struct PoolKey
{
    std::string_view name;
};

/// Stacks of reusable objects, and single objects parked across scene changes. Taking from an empty place
/// gives null.
class ObjectPool
{
public:
    template <class Object>
    static void newObject(PoolKey<Object> a_type, std::shared_ptr<Object> a_obj)
    {
        push(a_type.name, std::move(a_obj));
    }

    template <class Object>
    static bool hasObjectOf(PoolKey<Object> a_type)
    {
        return has(a_type.name);
    }

    template <class Object>
    static std::shared_ptr<Object> getObject(PoolKey<Object> a_type)
    {
        return std::static_pointer_cast<Object>(pop(a_type.name));
    }

    template <class Object>
    static void newSingleObject(PoolKey<Object> a_id, std::shared_ptr<Object> a_obj)
    {
        single(a_id.name) = std::move(a_obj);
    }

    template <class Object>
    static std::shared_ptr<Object> getSingleObject(PoolKey<Object> a_id)
    {
        std::shared_ptr<void> parked;
        parked.swap(single(a_id.name));
        return std::static_pointer_cast<Object>(parked);
    }

    static void dispose();

private:
    static void push(std::string_view a_type, std::shared_ptr<void> a_obj);
    static bool has(std::string_view a_type);
    static std::shared_ptr<void> pop(std::string_view a_type);
    static std::shared_ptr<void>& single(std::string_view a_id);
};

class Container;

/// The objectives panel, which is built once and survives every emptying of the pool.
constexpr PoolKey<Container> MISSION_WINDOW_KEY{"missionWindow"};

} // namespace plinkett
