#pragma once

#include <string>
#include <string_view>

namespace plinkett {

/// Every character that a text of the game can show in the font of this face; empty for a face that no text uses.
/// Line breaks are not drawn, and are not among them.
std::string charactersShownIn(std::string_view a_face);

} // namespace plinkett
