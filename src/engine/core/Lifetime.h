#pragma once

#include <memory>
#include <utility>

namespace plinkett {

/// A member that lets others ask whether its owner still exists. Unlike a `weak_ptr` to the owner it works
/// for values, and from within the owner's constructor.
class Lifetime
{
public:
    class Watch
    {
    public:
        Watch() = default;
        bool isAlive() const { return !_token.expired(); }

    private:
        friend Lifetime;
        explicit Watch(const std::shared_ptr<char>& a_token) : _token(a_token) {}

        std::weak_ptr<char> _token;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return Watch(_token); }

    /// Wraps a callback so that it does nothing once the owner has gone.
    template <class Callback>
    auto guard(Callback a_callback) const
    {
        return [owner = watch(), callback = std::move(a_callback)](auto&&... a_arguments) {
            if (owner.isAlive()) {
                callback(std::forward<decltype(a_arguments)>(a_arguments)...);
            }
        };
    }

private:
    std::shared_ptr<char> _token = std::make_shared<char>();
};

} // namespace plinkett
