#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace plinkett {

/// The face of a time-limited offer, with its price on it and a meter under it that its owner empties.
/// The container stays at the origin: its x and y are those of the face.
class TimedButton : public Container
{
public:
    explicit TimedButton(std::string_view a_textureName);

    double x() const override { return _button->x(); }
    double y() const override { return _button->y(); }
    void setX(double a_x) override;
    void setY(double a_y) override;

    /// The face, for the owner to register.
    Container& button() { return *_button; }
    /// Nothing on a face without a price.
    void setPrice(std::uint32_t a_price)
    {
        if (_text) {
            _text->setNumber(a_price);
        }
    }

    /// The share of the time that is left.
    void setMeter(double a_share) { _meter->setScaleX(a_share); }
    /// Lowers a meter that is not empty, and tells whether that emptied it.
    bool drainMeter(double a_step);

private:
    std::shared_ptr<Container> _button;
    std::shared_ptr<TextField> _text;
    std::shared_ptr<Container> _spr;
    std::shared_ptr<Image> _meter;
};

} // namespace plinkett
