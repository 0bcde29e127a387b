/*
 * Makes the logo, map and hero on first need and puts the map and hero on a screen's layers. Later
 * screens reuse the same objects through the shared pointers.
 */
#include "menus/common/MenuProps.h"

#include "collision/World.h"
#include "engine/core/AssetError.h"
#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "frame/assets/Resources.h"
#include "levelEditor/TileMap.h"
#include "run/hero/Hero.h"

namespace plinkett {

namespace {

constexpr Point LOGO_CENTER{STAGE_CENTER.x, 92};
constexpr Point HERO_HALF_BOX{20, 20};
constexpr double HERO_Y = World::FLOOR_Y - HERO_HALF_BOX.y;

} // namespace

void MenuProps::ensureLogo()
{
    if (!logoName) {
        logoName = makeCenteredImage("logoName", LOGO_CENTER);
    }
}

void MenuProps::putMapOn(const Layers& a_layers)
{
    if (!map) {
        const LoadedFile& file = *Resources::getFile("mapMenu");
        map = readingAsset(file.path, [&file] { return std::make_shared<TileMap>(*file.xml()); });
    }
    a_layers[MAP_LAYER]->addChild(map);
}

// A handed-in hero still refers to the last screen's layers, so he is given the new ones. Index 0
// puts him behind whatever the ground layer already holds.
void MenuProps::putHeroOn(const Layers& a_layers, double a_newX)
{
    if (hero) {
        hero->setLayers(a_layers);
    } else {
        hero = std::make_shared<Hero>(HERO_HALF_BOX, a_layers);
        hero->setPosition({a_newX, HERO_Y});
    }
    a_layers[GROUND_LAYER]->addChildAt(hero, 0);
}

// Needs a hero, so `putHeroOn` must have run.
void MenuProps::stepHero() const
{
    hero->velocity.y = 0;
    hero->update(false);
    hero->setY(HERO_Y);
}

} // namespace plinkett
