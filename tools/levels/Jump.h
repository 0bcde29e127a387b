#pragma once

#include <algorithm>
#include <span>

namespace plinkett::levels {

/// The runner's steps can fall against a room in this many ways. A phase is the x of his first step inside it.
constexpr int PHASES = 10;

/// Frames are counted from the runner's first step inside the room.
struct Jump
{
    int takeOff = 0;
    int hold = 0; ///< Frames of touch.
};

inline bool isHeld(std::span<const Jump> a_jumps, int a_frame)
{
    return std::ranges::any_of(a_jumps, [a_frame](Jump a_jump) {
        return a_frame >= a_jump.takeOff && a_frame < a_jump.takeOff + a_jump.hold;
    });
}

} // namespace plinkett::levels
