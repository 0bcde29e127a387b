#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Container.h"

#include <array>
#include <initializer_list>

namespace plinkett {

/// The stick figure itself, in one of the four skins and one of three looks.
class HeroBody : public Container
{
public:
    enum class Look { Run, Jump, Stand };

    HeroBody(Clock& a_clock, unsigned a_skin);

    /// Does nothing for the skin that it has; another starts out running, and keeps the old one's standing look.
    void updateSkin(unsigned a_skin);
    void playAnimation(Look a_look);
    /// The look on show.
    Clip& design() { return *_design; }
    void setLooksVisible(bool a_isVisible) { _looksHolder->setVisible(a_isVisible); }

private:
    void wear(unsigned a_skin, std::initializer_list<Look> a_looks);

    Clock& _clock;
    unsigned _currSkin = 0;
    std::shared_ptr<Container> _looksHolder;
    std::array<std::shared_ptr<Clip>, 3> _looks;
    Clip* _design = nullptr;
    std::shared_ptr<Clip> _effectSleepZ;
};

} // namespace plinkett
