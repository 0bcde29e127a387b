/*
 * Holds the application's one `Screens` object; `init` must come before `instance`, which
 * dereferences the stored pointer.
 */
#include "frame/scenes/Screens.h"

#include "engine/core/AppScope.h"

namespace plinkett {

void Screens::init(std::unique_ptr<Screens> a_screens)
{
    AppScope::get<std::unique_ptr<Screens>>() = std::move(a_screens);
}

Screens& Screens::instance()
{
    return *AppScope::get<std::unique_ptr<Screens>>();
}

} // namespace plinkett
