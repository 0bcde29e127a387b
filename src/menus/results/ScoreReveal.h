#pragma once

#include "frame/scenes/Screens.h"
#include "menus/results/ScoreBar.h"

namespace plinkett {

/// Fills in the score bar, tick by tick: the count-up, a pause, the trophies and last the banner.
class ScoreReveal
{
public:
    /// Both must outlive it.
    ScoreReveal(ScoreBar& a_bar, const RunResults& a_results);

    void tick();

private:
    using State = void (ScoreReveal::*)();

    /// Runs the state once, on the given tick from now.
    void after(unsigned a_ticks, State a_state);

    void accountScore();
    void waitAfterAccountScore();
    void showPrizesState();
    void showNewHighscoreState();

    ScoreBar& _bar;
    const RunResults& _results;
    State _currState = nullptr;
    unsigned _timer = 0;
    std::int32_t _score = 0;
    std::uint32_t _stars = 0;
    unsigned _trophiesShown = 0;
};

} // namespace plinkett
