/*
 * Shades a bitmap in place: random creases are added up in a field of light, which then brightens
 * or darkens the three colour channels and leaves alpha alone. One Dice supplies every number in a
 * fixed order, so adding or moving a draw changes all the creases after it.
 */
#include "art/image/Crumple.h"

#include "art/Dice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plinkett::art {
namespace {

// A sheet of 300 by 300 gets 100 creases, and one of fewer than 900 pixels gets none.
constexpr int PIXELS_PER_CREASE = 900;
constexpr double SHORTEST_CREASE = 22;
constexpr double LONGEST_CREASE = 190;
/// The light comes from the top left.
constexpr double LIGHT_ANGLE = 0.9;
/// Shading in strict proportion to brightness would not show on the night sheet.
constexpr double DARK_PAPER_SHEEN = 0.3;

/// A fold: lit on one side and shaded on the other, fading out over a diamond around it.
void addCrease(Grid<float>& a_light, Dice& a_dice)
{
    const int centreX = static_cast<int>(a_dice.between(0, a_light.width()));
    const int centreY = static_cast<int>(a_dice.between(0, a_light.height()));
    // Cubing the draw makes short creases common: a draw of 0.5 gives a length of 43, not 106.
    const double length = std::lerp(SHORTEST_CREASE, LONGEST_CREASE, std::pow(a_dice.between(0, 1), 3));
    const double breadth = length * a_dice.between(0.2, 0.6);
    const double angle = a_dice.between(0, std::numbers::pi);
    // A fold that runs along the light's angle has a sine of 0 and does not show.
    const double strength = a_dice.between(-1, 1) * std::sin(angle - LIGHT_ANGLE);
    const double kink = a_dice.between(-0.25, 0.25);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);

    const int reach = static_cast<int>(length);
    for (int y = std::max(-reach, -centreY); y <= reach && centreY + y < a_light.height(); ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const double along = std::abs(x * cosine + y * sine);
            const double across = y * cosine - x * sine + kink * along;
            const double fade = std::max(1 - along / length - std::abs(across) / breadth, 0.0);
            // The remainder of a negative number is negative, hence the second step: column -5 in
            // a width of 100 becomes 95.
            const int column = ((centreX + x) % a_light.width() + a_light.width()) % a_light.width();
            // The clamp turns shade into light within one pixel on either side of the fold, which
            // makes it look sharp.
            a_light.at(column, centreY + y) += strength * std::clamp(across, -1.0, 1.0) * fade;
        }
    }
}

} // namespace

void crumple(Bitmap& a_bitmap, double a_depth, std::string_view a_seed)
{
    Dice dice(a_seed);
    Grid<float> light(a_bitmap.width(), a_bitmap.height());
    for (int crease = 0; crease < light.width() * light.height() / PIXELS_PER_CREASE; ++crease) {
        addCrease(light, dice);
    }
    light.forEach([&](int a_x, int a_y) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            std::uint8_t& value = a_bitmap.at(a_x, a_y).*channel;
            // Black is scaled as if it were 76.5 and white as 255, so dark paper still shows its
            // creases.
            const double change = a_depth * light.at(a_x, a_y) * std::lerp(value, 255.0, DARK_PAPER_SHEEN);
            value = static_cast<std::uint8_t>(std::clamp(std::lround(value + change), 0L, 255L));
        }
    });
}

} // namespace plinkett::art
