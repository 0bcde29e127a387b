#pragma once

namespace plinkett {

class Clock;

/// Summed steps of 1/60 s fall a hair short of a round duration; anything this close counts as reached.
constexpr double TIME_TOLERANCE = 1e-9;

/// Something that a `Clock` can advance. It is on one clock at most, and leaves it when either is destroyed.
class Animatable
{
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable();

    virtual void advance(double a_seconds) = 0;

    bool isOnClock() const { return _clock != nullptr; }
    void leaveClock();

private:
    friend Clock;
    Clock* _clock = nullptr;
};

} // namespace plinkett
