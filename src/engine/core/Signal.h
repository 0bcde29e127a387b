#pragma once

#include "engine/core/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace plinkett {

/// An event whose listeners run in the order added. A listener may add or cancel listeners, emit again,
/// or destroy the signal; one added during an emit first hears the next.
template <class... Arguments>
class Signal
{
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription listen(Listener a_listener)
    {
        if (_list->emitDepth == 0) {
            std::erase_if(_list->slots, [](const auto& a_slot) { return a_slot.expired(); });
        }
        const auto slot = std::make_shared<Slot>(Slot{std::move(a_listener)});
        _list->slots.push_back(slot);
        return Subscription({slot, &slot->isListening});
    }

    void emit(Arguments... a_arguments) const
    {
        const std::shared_ptr<List> list = _list;
        ++list->emitDepth;
        for (std::size_t i = 0, count = list->slots.size(); i < count; ++i) {
            if (const auto slot = list->slots[i].lock(); slot && slot->isListening) {
                slot->listener(a_arguments...);
            }
        }
        --list->emitDepth;
    }

private:
    struct Slot
    {
        Listener listener;
        bool isListening = true;
    };

    struct List
    {
        std::vector<std::weak_ptr<Slot>> slots;
        int emitDepth = 0;
    };

    std::shared_ptr<List> _list = std::make_shared<List>();
};

} // namespace plinkett
