#pragma once

#include "platform/BannerAds.h"

namespace plinkett {

/// A banner that is made, shown and hidden as asked, but never receives an ad to draw.
class EmptyBanner : public BannerAds
{
public:
    enum class State { None, Hidden, Shown };

    State state() const { return _state; }

    void configure(std::string_view /*a_unitId*/, bool /*a_isReleaseMode*/) override {}
    void create(int /*a_bannerType*/, const Rect& /*a_place*/) override { change(State::None, State::Hidden); }
    void show(const Rect& /*a_place*/) override { change(State::Hidden, State::Shown); }
    void hide() override { change(State::Shown, State::Hidden); }
    void remove() override { _state = State::None; }

private:
    void change(State a_from, State a_to) { _state = _state == a_from ? a_to : _state; }

    State _state = State::None;
};

} // namespace plinkett
