/*
 * Takes an object off its clock on destruction, so no dangling pointer stays there.
 */
#include "engine/animation/Animatable.h"

#include "engine/animation/Clock.h"

namespace plinkett {

Animatable::~Animatable()
{
    leaveClock();
}

void Animatable::leaveClock()
{
    if (_clock != nullptr) {
        _clock->remove(*this);
    }
}

} // namespace plinkett
