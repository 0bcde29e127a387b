#pragma once

#include "frame/scenes/Layers.h"

#include <memory>

namespace plinkett {

class Hero;
class Image;
class TileMap;

/// The map, the logo and the figure, which the menu screens hand on to each other. Each is made by the first
/// screen that needs it.
struct MenuProps
{
    /// Where the figure waits during the main menu, and where he runs on the spot beside the tracks.
    static constexpr double OFFSTAGE_X = -40;
    static constexpr double ONSTAGE_X = 200;

    std::shared_ptr<TileMap> map;
    std::shared_ptr<Image> logoName;
    std::shared_ptr<Hero> hero;

    void ensureLogo();
    /// Throws an `AssetError` that names the map's file.
    void putMapOn(const Layers& a_layers);
    /// Stands him on the floor. A new figure appears at `a_newX`; one that was handed in keeps his place.
    void putHeroOn(const Layers& a_layers, double a_newX);
    /// One frame of running, level with the floor, which nothing else holds him on here.
    void stepHero() const;
};

} // namespace plinkett
