#pragma once

#include "engine/display/Container.h"

namespace plinkett {

/// Adds a list's frame, centred on the panel's origin, and gives the container that shows through its window.
std::shared_ptr<Container> addListFrame(Container& a_panel, std::string_view a_picture);

} // namespace plinkett
