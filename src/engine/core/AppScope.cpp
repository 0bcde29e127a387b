/*
 * Keeps a list of reset functions and empties it from the back.
 */
#include "engine/core/AppScope.h"

#include <vector>

namespace plinkett {

namespace {

std::vector<void (*)()>& resets()
{
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void AppScope::onEnd(void (*a_reset)())
{
    resets().push_back(a_reset);
}

void AppScope::end()
{
    while (!resets().empty()) {
        const auto reset = resets().back();
        // Removed before it runs, as a reset may register another, which the loop then runs too.
        resets().pop_back();
        reset();
    }
}

} // namespace plinkett
