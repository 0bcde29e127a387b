/*
 * Draws whole numbers from one seeded generator and builds chances and picks on them, so the order
 * of calls decides every result.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace plinkett {

/// Chance that repeats from its seed with any standard library.
class Dice
{
public:
    explicit Dice(std::uint64_t a_seed) : _random(a_seed) {}

    /// Both ends included.
    int between(int a_min, int a_max) { return a_min + static_cast<int>(_random() % (a_max - a_min + 1)); }
    bool oneIn(int a_count) { return between(1, a_count) == 1; }

    template <class Range>
    auto pick(const Range& a_choices)
    {
        // The choices must not be empty: between(0, -1) would take a remainder by zero.
        return *std::next(std::begin(a_choices), between(0, static_cast<int>(std::size(a_choices)) - 1));
    }

    template <class Choice>
    Choice pick(std::initializer_list<Choice> a_choices)
    {
        return pick<std::initializer_list<Choice>>(a_choices);
    }

private:
    std::mt19937_64 _random;
};

} // namespace plinkett
