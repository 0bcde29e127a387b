/*
 * Holds plain pointers to what it advances, paired with a back pointer in each entry that must
 * change along with the list. Tweens started through the clock come from a pool that it owns and
 * reuses.
 */
#include "engine/animation/Clock.h"

#include <algorithm>

namespace plinkett {

namespace {

constexpr std::size_t USUAL_ENTRIES = 256;

} // namespace

Clock::Clock()
{
    _entries.reserve(USUAL_ENTRIES);
}

Clock::~Clock()
{
    for (Animatable* entry : _entries) {
        if (entry != nullptr) {
            entry->_clock = nullptr;
        }
    }
}

void Clock::add(Animatable& a_animatable)
{
    if (a_animatable._clock != this) {
        a_animatable.leaveClock();
        a_animatable._clock = this;
        _entries.push_back(&a_animatable);
    }
}

void Clock::remove(Animatable& a_animatable)
{
    if (a_animatable._clock != this) {
        return;
    }
    a_animatable._clock = nullptr;
    const auto entry = std::ranges::find(_entries, &a_animatable);
    // Erasing during an advance would shift later entries under the loop's index and skip one, so
    // the slot is only emptied and swept out afterwards.
    if (_isAdvancing) {
        *entry = nullptr;
    } else {
        _entries.erase(entry);
    }
}

void Clock::advance(double a_seconds)
{
    _isAdvancing = true;
    // The count is fixed up front so that entries added by callbacks wait, and indexing survives a
    // reallocation of the list. A pause from a callback cuts this round short.
    for (std::size_t i = 0, count = _entries.size(); i < count && !_isPaused; ++i) {
        if (_entries[i] != nullptr) {
            _entries[i]->advance(a_seconds);
        }
    }
    _isAdvancing = false;
    std::erase(_entries, nullptr);
}

Tween& Clock::tween(DisplayObject& a_target, double a_seconds, Easing a_easing)
{
    return idleTween().reset(a_target, a_seconds, a_easing).playOn(*this);
}

Tween& Clock::tween(const Lifetime& a_owner, double a_seconds, Easing a_easing)
{
    return idleTween().reset(a_owner, a_seconds, a_easing).playOn(*this);
}

Tween& Clock::idleTween()
{
    // Being off the clock marks a tween as free. A finishing tween leaves before its completion
    // callback runs, so that callback may be given the same tween again.
    const auto idle = std::ranges::find_if(_ownTweens, [](const auto& a_tween) { return !a_tween->isOnClock(); });
    return idle != _ownTweens.end() ? **idle : *_ownTweens.emplace_back(std::make_unique<Tween>());
}

} // namespace plinkett
