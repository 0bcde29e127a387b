#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "frame/GameSettings.h"
#include "frame/buttons/Button.h"
#include "frame/scenes/MenuTransition.h"

namespace plinkett {

/// The panel of buttons that slides in at the bottom of a screen. The screen owns the registrations.
class ButtonRow : public Container
{
public:
    static constexpr double Y = 545;
    static constexpr double FIRST_X = 123.8;
    static constexpr double SPACING = 237.4;

    /// The centre of one of the four standard places, counted from 0.
    static constexpr Point place(int a_index, double a_y = Y)
    {
        return {(FIRST_X + SPACING * a_index) * GameSettings::SCALE_OFFSET.x, a_y};
    }

    /// Slides on the shared clock.
    explicit ButtonRow(DisplayObject& a_owner);
    ButtonRow(DisplayObject& a_owner, Clock& a_clock);

    /// Adds a design that has been given its place; its bounds are its hit area.
    template <class Design>
    std::shared_ptr<Design> addButton(std::shared_ptr<Design> a_design, ButtonCallback a_callB)
    {
        registerButton(*a_design, std::move(a_callB));
        return addChild(std::move(a_design));
    }

    std::shared_ptr<Image> addButton(std::string_view a_picture, Point a_center, ButtonCallback a_callB);

    /// Mutes all the owner's buttons until the row arrives, so that a stray tap cannot land mid-slide.
    Tween& slideIn();
    /// Mutes them until the next `slideIn`.
    void slideOut(Callback a_doneCallB = {});

private:
    void registerButton(DisplayObject& a_design, ButtonCallback a_callB);

    DisplayObject& _owner;
    MenuTransition _transition;
};

} // namespace plinkett
