/*
 * Ties a listener's registration to the life of a movable handle. The handle shares ownership of a
 * flag, and cancelling clears that flag before letting go of it.
 */
#pragma once

#include <memory>
#include <utility>

namespace plinkett {

/// Keeps a listener on its `Signal` for as long as it exists.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> a_isListening) : _isListening(std::move(a_isListening)) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { cancel(); }

    Subscription& operator=(Subscription&& a_other) noexcept
    {
        cancel();
        _isListening = std::move(a_other._isListening);
        return *this;
    }

    void cancel()
    {
        // Clearing the flag matters even though the pointer is dropped next: an emit under way may
        // still hold the slot, and a nested emit would otherwise call the listener again.
        if (_isListening) {
            *_isListening = false;
            _isListening.reset();
        }
    }

    explicit operator bool() const { return _isListening != nullptr; }

private:
    std::shared_ptr<bool> _isListening;
};

} // namespace plinkett
