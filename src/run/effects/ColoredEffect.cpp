/*
 * Keeps one clip per colour and shows at most one. `reset` starts the chosen clip, and its
 * completion leads to `end`, which turns `isAlive` false.
 */
#include "run/effects/ColoredEffect.h"

#include "engine/animation/Clock.h"
#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

ColoredEffect::ColoredEffect(const std::string& a_frameSuffix)
{
    // The order must match `EffectColor`, whose value picks the clip in `reset`.
    constexpr std::array PREFIXES{"effectYellow", "effectGreen", "effectRed", "effectBlue"};
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        _clips[i] = addChild(makeClip(PREFIXES[i] + a_frameSuffix, Sheet::HERO));
        _clips[i]->setLooping(false);
        _clips[i]->setVisible(false);
        _completions[i] = _clips[i]->completed.listen([this] { end(); });
    }
}

void ColoredEffect::reset(EffectColor a_color, double a_scale)
{
    // Without this, a colour still playing would stay visible beside the new one.
    end();
    setScale(a_scale);
    _design = _clips[static_cast<std::size_t>(a_color)].get();
    _design->setVisible(true);
    _design->setCurrentFrame(1);
    sharedClock().add(*_design);
}

void ColoredEffect::end()
{
    if (Clip* clip = std::exchange(_design, nullptr)) {
        clip->leaveClock();
        clip->setVisible(false);
    }
}

} // namespace plinkett
