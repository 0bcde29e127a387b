#include "frame/assets/FontCharacters.h"

#include "frame/assets/Pictures.h"
#include "platform/BuildSettings.h"

#include <algorithm>
#include <cctype>

namespace plinkett {

namespace {

constexpr std::string_view DIGITS = "0123456789";
/// The game writes its words in capitals.
constexpr std::string_view CAPITALS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// As the tweet shows it: in capitals, without its scheme.
std::string shownLink(std::string_view a_link)
{
    constexpr std::string_view SEPARATOR = "://";
    const std::size_t scheme = a_link.find(SEPARATOR);
    std::string shown(scheme != std::string_view::npos ? a_link.substr(scheme + SEPARATOR.size()) : a_link);
    std::ranges::transform(shown, shown.begin(), [](unsigned char a_letter) { return std::toupper(a_letter); });
    return shown;
}

} // namespace

std::string charactersShownIn(std::string_view a_face)
{
    // Scores, star counts, prices, levels, track numbers and the countdown.
    if (a_face == Font::TITAN_WHITE_45 || a_face == Font::TITAN_YELLOW_35 || a_face == Font::TITAN_YELLOW_60 ||
        a_face == Font::SHOP_PRICE) {
        return std::string(DIGITS);
    }
    // Titles and names of objectives, upgrades and characters, the tutorial's prompts, "SCORE:", "DAY 2", and numbers.
    if (a_face == Font::YELLOW) {
        return " !.:" + std::string(DIGITS) + std::string(CAPITALS);
    }
    // The credits, the objectives' tasks, the shop's descriptions, "GIVE  +1  ON" and the tweet, with its links.
    if (a_face == Font::SHOP) {
        return " !#+-./:@" + std::string(DIGITS) + std::string(CAPITALS) +
               shownLink(BuildSettings::LINK_STORE_SHORT_IOS) + shownLink(BuildSettings::LINK_STORE_SHORT_ANDROID);
    }
    return {};
}

} // namespace plinkett
