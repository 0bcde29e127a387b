#pragma once

#include "engine/display/Container.h"

#include <array>

namespace plinkett {

/// The five layers that a scene shows the city in, back to front.
using Layers = std::array<std::shared_ptr<Container>, 5>;

constexpr std::size_t BACKGROUND_LAYER = 0;
constexpr std::size_t MAP_LAYER = 1;
constexpr std::size_t GROUND_LAYER = 3;
constexpr std::size_t WORLD_LAYER = 4;

inline Layers addLayers(Container& a_parent)
{
    Layers layers;
    for (auto& layer : layers) {
        layer = a_parent.add<Container>();
    }
    return layers;
}

} // namespace plinkett
