#pragma once

#include <functional>
#include <utility>

namespace plinkett {

using Callback = std::function<void()>;

/// Calls a callback field if it is set. The call may reassign the field or destroy its owner.
template <class... Parameters, class... Arguments>
void callIfSet(const std::function<void(Parameters...)>& a_callback, Arguments&&... a_arguments)
{
    if (const auto callback = a_callback) {
        callback(std::forward<Arguments>(a_arguments)...);
    }
}

/// Empties a callback field and then calls what it held, so that it answers at most once.
template <class... Parameters, class... Arguments>
void callOnce(std::function<void(Parameters...)>& a_callback, Arguments&&... a_arguments)
{
    if (const auto callback = std::exchange(a_callback, nullptr)) {
        callback(std::forward<Arguments>(a_arguments)...);
    }
}

} // namespace plinkett
