#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

#include <initializer_list>

namespace plinkett {

namespace Sheet {
constexpr std::string_view SPRITES = "spriteSheet";
constexpr std::string_view HERO = "heroSheet";
constexpr std::string_view BACKGROUND = "bgSheet";
constexpr std::string_view BUTTONS = "buttonSheet"; ///< Loaded on Android only.
} // namespace Sheet

namespace Font {
constexpr std::string_view TITAN_WHITE_45 = "Titan One White 45";
constexpr std::string_view TITAN_YELLOW_35 = "Titan One Yellow 35";
constexpr std::string_view TITAN_YELLOW_60 = "Titan One Yellow 60";
constexpr std::string_view SHOP = "shopFont";
constexpr std::string_view SHOP_PRICE = "shopFontPrice";
constexpr std::string_view YELLOW = "fontYellow";
} // namespace Font

/// Throws `AssetError` for an atlas that is not loaded.
const TextureAtlas& findAtlas(std::string_view a_sheet = Sheet::SPRITES);

// A name that the atlas lacks throws an `AssetError` that names it.

const SubTexture& findPicture(std::string_view a_name, std::string_view a_sheet = Sheet::SPRITES);

std::shared_ptr<Image> makeImage(std::string_view a_name, Point a_topLeft = {},
                                 std::string_view a_sheet = Sheet::SPRITES);
std::shared_ptr<Image> makeCenteredImage(std::string_view a_name, Point a_center = {},
                                         std::string_view a_sheet = Sheet::SPRITES);

/// Of all frames whose names begin with the prefix, with its pivot at its centre.
std::shared_ptr<Clip> makeClip(std::string_view a_prefix, std::string_view a_sheet, double a_framesPerSecond = 30);
/// A picture with several states, chosen with `setCurrentFrame`, with its pivot at its centre.
std::shared_ptr<Clip> makeStates(std::initializer_list<std::string_view> a_names, Point a_center = {});

std::shared_ptr<TextField> makeText(const TextStyle& a_style, std::string_view a_text, Point a_topLeft,
                                    double a_scale = 1);
/// With its pivot at the centre of its box.
std::shared_ptr<TextField> makeCenteredText(const TextStyle& a_style, std::string_view a_text, Point a_center,
                                            double a_scale = 1);

/// Black over the whole stage.
std::shared_ptr<Quad> makeDimmer(double a_alpha = 0.6);

} // namespace plinkett
