/*
 * Plays the results as a chain of steps on a tick countdown. Each step does its work and arms the
 * next one through `after`; a step that arms nothing ends the show. The timer and the state
 * pointer are all that controls it, so one step at most is pending.
 */
#include "menus/results/ScoreReveal.h"

namespace plinkett {

namespace {

constexpr std::int32_t SCORE_PER_TICK = 600;
constexpr std::uint32_t STARS_PER_TICK = 30;

constexpr unsigned TICKS_BEFORE_COUNTING = 60;
constexpr unsigned TICKS_AFTER_COUNTING = 6;
constexpr unsigned TICKS_BEFORE_PRIZES = 60;
constexpr unsigned TICKS_BETWEEN_TROPHIES = 30;
constexpr unsigned TICKS_AFTER_TROPHIES = 18;

} // namespace

ScoreReveal::ScoreReveal(ScoreBar& a_bar, const RunResults& a_results) : _bar(a_bar), _results(a_results)
{
    after(TICKS_BEFORE_COUNTING, &ScoreReveal::accountScore);
}

void ScoreReveal::tick()
{
    // The timer is already at 0 when the step runs, so the step can set it again. If it does not,
    // later ticks do nothing.
    if (_timer > 0 && --_timer == 0) {
        (this->*_currState)();
    }
}

void ScoreReveal::after(unsigned a_ticks, State a_state)
{
    _timer = a_ticks;
    _currState = a_state;
}

void ScoreReveal::accountScore()
{
    // A score of 1500 is shown as 600, 1200 and 1500. A negative score gives a step of 0, so the
    // count stays at 0.
    _score += std::clamp(_results.score - _score, 0, SCORE_PER_TICK);
    _stars += std::min(_results.coins - _stars, STARS_PER_TICK);
    _bar.showNumbers(_score, _stars);

    // A mission shows no score, so its count ends with the stars alone.
    const bool isScoreLeft = _results.trackCategory == TrackCategory::MAIN && _score < _results.score;
    if (isScoreLeft || _stars < _results.coins) {
        after(1, &ScoreReveal::accountScore);
    } else {
        after(TICKS_AFTER_COUNTING, &ScoreReveal::waitAfterAccountScore);
    }
}

void ScoreReveal::waitAfterAccountScore()
{
    if (_results.trophiesCount > 0) {
        after(TICKS_BEFORE_PRIZES, &ScoreReveal::showPrizesState);
    } else if (_results.isNewHighscore) {
        after(TICKS_BEFORE_PRIZES, &ScoreReveal::showNewHighscoreState);
    }
}

void ScoreReveal::showPrizesState()
{
    // Counted up after use: the first call reveals trophy 0.
    _bar.revealTrophy(_trophiesShown++);
    if (_trophiesShown < _results.trophiesCount) {
        after(TICKS_BETWEEN_TROPHIES, &ScoreReveal::showPrizesState);
    } else if (_results.isNewHighscore) {
        after(TICKS_AFTER_TROPHIES, &ScoreReveal::showNewHighscoreState);
    }
}

void ScoreReveal::showNewHighscoreState()
{
    _bar.revealBanner();
}

} // namespace plinkett
