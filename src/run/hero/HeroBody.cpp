#include "run/hero/HeroBody.h"

#include "engine/animation/Clock.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr std::array<std::string_view, 4> SKIN_NAMES{"hero", "hero2", "hero3", "hero4"};
constexpr unsigned SLEEPING_SKIN = 2;
constexpr Point SLEEP_LETTERS_POSITION{-14, -18};

/// By `Look`. Standing holds the end of the jump.
constexpr std::array<const char*, 3> LOOK_SUFFIXES{"Run_", "Jump_", "Jump"};

} // namespace

HeroBody::HeroBody(Clock& a_clock, unsigned a_skin)
    : _clock(a_clock), _looksHolder(add<Container>()), _effectSleepZ(addChild(makeClip("effectSleepZ_", Sheet::HERO)))
{
    _effectSleepZ->setPosition(SLEEP_LETTERS_POSITION);
    _clock.add(*_effectSleepZ);
    wear(a_skin);
}

void HeroBody::updateSkin(unsigned a_skin)
{
    if (a_skin != _currSkin) {
        std::exchange(_design, nullptr)->removeFromParent();
        wear(a_skin);
    }
}

void HeroBody::playAnimation(Look a_look)
{
    const std::shared_ptr<Clip>& clip = _looks[static_cast<std::size_t>(a_look)];
    if (clip.get() == _design) {
        return;
    }
    if (_design != nullptr) {
        _design->leaveClock();
        _design->removeFromParent();
    }
    _design = _looksHolder->addChild(clip).get();
    if (a_look == Look::Jump) {
        clip->setCurrentFrame(0);
    }
    clip->play();
    _clock.add(*clip);
}

void HeroBody::wear(unsigned a_skin)
{
    _currSkin = a_skin;
    for (std::size_t look = 0; look < _looks.size(); ++look) {
        _looks[look] = makeClip(std::string(SKIN_NAMES.at(a_skin)) + LOOK_SUFFIXES[look], Sheet::HERO);
        _looks[look]->setLooping(static_cast<Look>(look) == Look::Run);
    }
    _effectSleepZ->setVisible(a_skin == SLEEPING_SKIN);
    playAnimation(Look::Run);
}

} // namespace plinkett
