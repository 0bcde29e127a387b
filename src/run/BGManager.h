#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "frame/scenes/Layers.h"

namespace plinkett {

/// The one city that every screen stands in front of. It moves from scene to scene, and keeps its time of day and
/// its scroll as it does.
class BGManager
{
public:
    static BGManager& instance();

    BGManager();

    /// Takes the background out of the scene that has it, and puts it into these layers.
    void reset(const Layers& a_layers);
    /// Turns the sun and, given the runner's speed, scrolls the strips.
    void update(double a_speedX = 0);
    /// Swaps day and night behind a fade of the background.
    void change();
    /// Back to day at once.
    void resetDay();

private:
    /// Two copies of a picture side by side, which scroll by one picture's width and start over.
    struct Strip
    {
        std::shared_ptr<Container> holder;
        double wrapWidth = 0;
        double lag = 0; ///< Behind the runner's speed.

        void scroll(double a_speedX) const;
    };

    struct Scenery
    {
        Strip paper;
        Strip skyline;
        Strip railing;
        std::shared_ptr<Container> light;

        explicit Scenery(bool a_isDay);
        void setShown(bool a_isShown) const;
    };

    void showTimeOfDay() const;

    bool _isDay = true;
    Scenery _day{true};
    Scenery _night{false};
    std::shared_ptr<Image> _sun;
    Strip _ground;
    std::shared_ptr<Container> _backdrop;
    std::shared_ptr<Quad> _fadeQuad;
    Tween _fade;
};

} // namespace plinkett
