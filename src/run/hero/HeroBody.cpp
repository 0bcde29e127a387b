/*
 * Shows one clip of the worn skin at a time. `wear` fills `_looks`, and `playAnimation` swaps the
 * clip that hangs in the holder and runs on the clock. `_design` is a bare pointer to a clip that
 * `_looks` owns, so it must be let go before that clip is replaced.
 */
#include "run/hero/HeroBody.h"

#include "engine/animation/Clock.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr std::array<std::string_view, 4> SKIN_NAMES{"hero", "hero2", "hero3", "hero4"};
// An index into `SKIN_NAMES`, so the letters go with "hero3".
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
    wear(a_skin, {Look::Run, Look::Jump, Look::Stand});
}

void HeroBody::updateSkin(unsigned a_skin)
{
    if (a_skin != _currSkin) {
        _design->leaveClock();
        // The null pointer tells `playAnimation`, called from `wear`, that there is no old clip to
        // take down.
        std::exchange(_design, nullptr)->removeFromParent();
        // A run never stands, and the menus that show him standing build their own runner.
        wear(a_skin, {Look::Run, Look::Jump});
    }
}

void HeroBody::playAnimation(Look a_look)
{
    const std::shared_ptr<Clip>& clip = _looks[static_cast<std::size_t>(a_look)];
    // Asking for the look on show changes nothing, so a run isn't disturbed.
    if (clip.get() == _design) {
        return;
    }
    if (_design != nullptr) {
        _design->leaveClock();
        _design->removeFromParent();
    }
    _design = _looksHolder->addChild(clip).get();
    // A jump doesn't loop, so without the rewind a second one would begin at the last frame.
    if (a_look == Look::Jump) {
        clip->setCurrentFrame(0);
    }
    clip->play();
    _clock.add(*clip);
}

void HeroBody::wear(unsigned a_skin, std::initializer_list<Look> a_looks)
{
    _currSkin = a_skin;
    for (const Look look : a_looks) {
        const auto index = static_cast<std::size_t>(look);
        // Skin 1 running gives "hero2Run_". A skin above 3 throws.
        _looks.at(index) = makeClip(std::string(SKIN_NAMES.at(a_skin)) + LOOK_SUFFIXES.at(index), Sheet::HERO);
        _looks.at(index)->setLooping(look == Look::Run);
    }
    _effectSleepZ->setVisible(a_skin == SLEEPING_SKIN);
    playAnimation(Look::Run);
}

} // namespace plinkett
