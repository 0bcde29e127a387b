/*
 * Builds one grid of coins and gives its left half to one room and its right half to the other,
 * while `_coinsAll` keeps the whole grid in row order. `updateCoinsCount` widens the grid around
 * the coins it has, and `updateCoins` deals values by place in the list. Widening moves coins to
 * new places, so the values fit the pattern again only after the next `updateCoins`.
 */
#include "run/course/StarField.h"

#include "progress/UpgradeLevels.h"
#include "run/Street.h"

#include <limits>

namespace plinkett {

namespace {

constexpr int ROWS = 6;
constexpr Point SPACING{48, 60};

using Pattern = std::array<unsigned, 6>;
constexpr Pattern SINGLES{1, 1, 1, 1, 1, 1};
constexpr Pattern WITH_DOUBLES{1, 1, 1, 1, 2, 2};
constexpr Pattern WITH_TRIPLES{1, 1, 2, 2, 3, 3};

/// The distances from which the better stars appear.
struct ValueSteps
{
    unsigned doubles;
    unsigned triples;
};

constexpr unsigned NEVER = std::numeric_limits<unsigned>::max();
constexpr std::array<ValueSteps, UpgradeLevels::MAX_LEVEL + 1> STEPS_BY_LEVEL{
    {{NEVER, NEVER}, {1500, NEVER}, {1000, NEVER}, {1000, 3000}, {1000, 2500}, {1000, 2000}}};

} // namespace

StarField::StarField(Room& a_emptyRoom, Room& a_starRoom) : _emptyRoom(a_emptyRoom), _starRoom(a_starRoom)
{
    updateCoinsCount();
}

void StarField::updateCoinsCount()
{
    const int halfWidth = static_cast<int>(UpgradeLevels::getCoinCount() / 2);
    const int oldHalfWidth = static_cast<int>(_coinsAll.size() / ROWS / 2);
    // The field never shrinks. An odd count loses a column in the halving: 7 gives 3 on each side.
    if (halfWidth <= oldHalfWidth) {
        return;
    }

    const std::vector<std::shared_ptr<Coin>> oldCoins = std::exchange(_coinsAll, {});
    auto nextOld = oldCoins.begin();
    std::vector<std::shared_ptr<Coin>> leftHalf;
    std::vector<std::shared_ptr<Coin>> rightHalf;
    for (int row = 0; row < ROWS; ++row) {
        // Columns are counted from the border.
        for (int column = -halfWidth; column < halfWidth; ++column) {
            // Old coins were stored in this same order, so the iterator meets them in step. From
            // half width 2 to 3, columns -2 to 1 reuse coins, and -3 and 2 get new ones.
            const bool isOld = column >= -oldHalfWidth && column < oldHalfWidth;
            const auto& coin = _coinsAll.emplace_back(isOld ? *nextOld++ : std::make_shared<Coin>());
            // Each x is local to its room: column -1 lies 24 before the right edge, and column 0
            // at 24.
            coin->startPos = {(column < 0 ? ROOM_WIDTH : 0) + (column + 0.5) * SPACING.x,
                              GROUND_Y - coin->height() / 2 - row * SPACING.y};
            (column < 0 ? leftHalf : rightHalf).push_back(coin);
        }
    }
    _emptyRoom.setCoins(std::move(leftHalf));
    _starRoom.setCoins(std::move(rightHalf));
}

void StarField::updateCoins(unsigned a_distance)
{
    const ValueSteps& steps = STEPS_BY_LEVEL.at(UpgradeLevels::COIN_VALUE_LEVEL);
    // The farther step is tested first, since a distance past it has passed the nearer one too.
    const Pattern& pattern = a_distance >= steps.triples   ? WITH_TRIPLES
                             : a_distance >= steps.doubles ? WITH_DOUBLES
                                                           : SINGLES;
    for (std::size_t i = 0; i < _coinsAll.size(); ++i) {
        // The pattern runs on across rows. With 8 columns the second row starts at index 8, which
        // is pattern place 2.
        _coinsAll[i]->setValue(pattern[i % pattern.size()]);
    }
}

} // namespace plinkett
