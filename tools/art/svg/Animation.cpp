/*
 * Replaces SVG animations by the values they have at one moment. freeze finds the animation
 * elements and asks valueAt for each value; valueAt picks the pair of key values around the
 * moment, bends the share between them with ease and has blend mix the two texts. The result is
 * written to the parent's attribute and the animation element is removed.
 */
#include "art/svg/Animation.h"

#include "art/svg/Xml.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace plinkett::art {
namespace {

bool startsNumber(char a_character)
{
    return std::isdigit(static_cast<unsigned char>(a_character)) != 0 || a_character == '-' || a_character == '.';
}

/// Mixes the numbers of two texts of the same shape, such as two paths.
std::string blend(const std::string& a_from, const std::string& a_to, double a_share)
{
    // Everything but the numbers comes from a_from; in a_to the text between numbers is skipped.
    // "M0 4" and "M10 8" at 0.5 give "M5.000000 6.000000".
    std::string mixed;
    const char* to = a_to.c_str();
    for (const char* from = a_from.c_str(); *from != '\0';) {
        if (!startsNumber(*from)) {
            mixed += *from++;
            continue;
        }
        while (*to != '\0' && !startsNumber(*to)) {
            ++to;
        }
        char* fromEnd = nullptr;
        char* toEnd = nullptr;
        const double value = std::lerp(std::strtod(from, &fromEnd), std::strtod(to, &toEnd), a_share);
        // Reached when a_to has run out of numbers, or at a sign or dot with no digits. Without
        // the throw, from would not move and the loop would not end.
        if (fromEnd == from || toEnd == to) {
            throw std::runtime_error(std::string("cannot blend \"").append(a_from).append("\" into the next value"));
        }
        // Paths may write "10-5" with no blank. If the -5 blends into 3, the two numbers would run
        // together, so a blank is put between them.
        mixed += std::to_string(value) + (startsNumber(*fromEnd) ? " " : "");
        from = fromEnd;
        to = toEnd;
    }
    return mixed;
}

/// The height of a CSS-style easing curve, "x1 y1 x2 y2", at a share of its width.
double ease(const std::string& a_spline, double a_share)
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 1;
    double y2 = 1;
    std::istringstream(a_spline) >> x1 >> y1 >> x2 >> y2;
    // One coordinate of a cubic Bezier from 0 to 1. With 0 0 1 1, x and y follow the same curve
    // and the easing is linear.
    const auto curve = [](double a_first, double a_second, double a_t) {
        return 3 * a_t * (1 - a_t) * std::lerp(a_first, a_second, a_t) + a_t * a_t * a_t;
    };
    // Halves the interval to find the t at which x reaches a_share, in steps from 1/4 down to
    // 2^-23. This needs x to rise with t, as it does for x1 and x2 from 0 to 1.
    double t = 0.5;
    for (int halving = 2; halving < 24; ++halving) {
        t += std::ldexp(curve(x1, x2, t) < a_share ? 1 : -1, -halving);
    }
    return curve(y1, y2, t);
}

std::string valueAt(pugi::xml_node a_animation, double a_seconds)
{
    const std::vector<std::string> values = split(a_animation.attribute("values").value(), ';');
    const std::vector<std::string> keyTimes = split(a_animation.attribute("keyTimes").value(), ';');
    const std::vector<std::string> splines = split(a_animation.attribute("keySplines").value(), ';');
    const double duration = a_animation.attribute("dur").as_double();
    if (values.size() < 2 || duration <= 0 || (!keyTimes.empty() && keyTimes.size() != values.size())) {
        throw std::runtime_error("an animation needs a dur, two values or more, and a key time for each or for none");
    }

    double time = (a_seconds - a_animation.attribute("begin").as_double()) / duration;
    if (!a_animation.attribute("repeatCount").empty()) {
        // The presence of repeatCount is enough to loop without end. With begin 0.5 and dur 2,
        // second 5 is 2.25 rounds in, so 0.25.
        time -= std::floor(time);
    }
    const std::size_t last = values.size() - 1;
    const auto keyTime = [&](std::size_t a_key) {
        // Without key times the values are evenly spread: three of them fall at 0, 0.5 and 1.
        return keyTimes.empty() ? static_cast<double>(a_key) / last : std::stod(keyTimes[a_key]);
    };
    if (time <= 0) {
        return values.front();
    }
    for (std::size_t key = 0; key < last; ++key) {
        // With key times 0;0.5;0.5;1, time 0.5 passes over the empty middle span, so the value
        // jumps there and nothing is divided by zero.
        if (time < keyTime(key + 1)) {
            const double share = (time - keyTime(key)) / (keyTime(key + 1) - keyTime(key));
            return blend(values[key], values[key + 1], key < splines.size() ? ease(splines[key], share) : share);
        }
    }
    return values.back();
}

} // namespace

void freeze(pugi::xml_node a_root, double a_seconds)
{
    // The nodes are collected before the loop, so removing them does not disturb the search.
    for (const pugi::xpath_node& found : a_root.select_nodes(".//animate | .//animateTransform")) {
        const pugi::xml_node animation = found.node();
        pugi::xml_node target = animation.parent();
        const char* name = animation.attribute("attributeName").value();
        std::string value = valueAt(animation, a_seconds);
        if (const pugi::xml_attribute type = animation.attribute("type")) {
            value.insert(0, std::string(type.value()) + "(").append(")");
        }
        // Added to what the attribute holds by now, including sums baked earlier: "translate(5 0)"
        // becomes "translate(5 0) rotate(45)". Otherwise the old value is replaced.
        if (std::string_view(animation.attribute("additive").value()) == "sum") {
            value.insert(0, std::string(target.attribute(name).value()) + " ");
        }
        setAttribute(target, name, value);
        // Comes last, because name points into the animation's own attribute.
        target.remove_child(animation);
    }
}

} // namespace plinkett::art
