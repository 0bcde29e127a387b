#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Container.h"
#include "engine/text/TextField.h"

namespace plinkett {

/// Counts the days of a run, and announces each new one. Its fades follow real time, also during a pause.
class DayShower : public Container
{
public:
    DayShower();

    unsigned day() const { return _day; }
    /// One change of day or night.
    void advance();
    void reset();

private:
    unsigned _day = 1;
    bool _isDay = true;
    std::shared_ptr<TextField> _txtDay;
    Tween _tween;
};

} // namespace plinkett
