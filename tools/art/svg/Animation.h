#pragma once

#include <pugixml.hpp>

namespace plinkett::art {

/// Bakes one moment of every <animate> and <animateTransform> under a node into plain attributes, since librsvg draws
/// only stills. docs/pictures.md lists what is understood.
void freeze(pugi::xml_node a_root, double a_seconds);

} // namespace plinkett::art
