/*
 * Builds an offer's face and its meter as two containers side by side. The position setters move
 * both, so a tween on this object carries the meter along.
 */
#include "run/offers/TimedButton.h"

#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr Point METER_FROM_FACE{-75, 65};
constexpr Point METER_IN_FRAME{4, 6};

/// Only the three offers carry a price; the owner writes the real one before the offer is first shown.
std::shared_ptr<TextField> makePrice(std::string_view a_face)
{
    if (a_face == "buttonSaveme") {
        return makeText({140, 50, Font::YELLOW, HAlign::Center, VAlign::Top}, "10", {-115, -35});
    }
    if (a_face == "buttonHeadstart" || a_face == "buttonSuperheadstart") {
        return makeText({140, 50, Font::YELLOW, HAlign::Right, VAlign::Top}, "14500", {-26, 30}, 0.625);
    }
    return nullptr;
}

} // namespace

TimedButton::TimedButton(std::string_view a_textureName) : _button(add<Container>()), _spr(add<Container>())
{
    _button->addChild(makeCenteredImage(a_textureName));
    if (auto price = makePrice(a_textureName)) {
        price->setName(std::string(a_textureName) + "Price");
        _text = _button->addChild(std::move(price));
    }

    // Added from back to front: the gray ground, the bar that shrinks over it, and the frame.
    _spr->addChild(makeImage("timeMeterGray", METER_IN_FRAME));
    _meter = _spr->addChild(makeImage("timeMeter", METER_IN_FRAME));
    _spr->addChild(makeImage("barTimeMeter"));
}

void TimedButton::setX(double a_x)
{
    _button->setX(a_x);
    _spr->setX(a_x + METER_FROM_FACE.x);
}

void TimedButton::setY(double a_y)
{
    _button->setY(a_y);
    // A face at y 532 has its meter at 597.
    _spr->setY(a_y + METER_FROM_FACE.y);
}

// True only in the call that empties it: with steps of 0.25, a full meter gives false three times,
// then true, then false from there on. The clamp keeps the scale from going negative, which would
// mirror the bar.
bool TimedButton::drainMeter(double a_step)
{
    if (_meter->scaleX() <= 0) {
        return false;
    }
    setMeter(std::max(0.0, _meter->scaleX() - a_step));
    return _meter->scaleX() <= 0;
}

} // namespace plinkett
