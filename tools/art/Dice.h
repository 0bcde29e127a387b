#pragma once

#include <random>
#include <string_view>

namespace plinkett::art {

/// Random numbers that depend only on a name. The standard distributions differ between libraries, so none is used.
class Dice
{
public:
    explicit Dice(std::string_view a_name)
    {
        std::seed_seq seed(a_name.begin(), a_name.end());
        _engine.seed(seed);
    }

    double between(double a_low, double a_high)
    {
        return a_low + (a_high - a_low) * static_cast<double>(_engine()) / (std::mt19937::max() + 1.0);
    }

private:
    std::mt19937 _engine;
};

} // namespace plinkett::art
