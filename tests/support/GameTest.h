#pragma once

#include "support/HeadlessGame.h"

#include <gmock/gmock.h>

namespace plinkett {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The base of every test that plays the game.
class GameTest : public testing::Test
{
public:
    HeadlessGame game;

    /// The save of a player who has finished the tutorial, with these values on top.
    static SaveData afterTutorial(SaveData a_values = {})
    {
        a_values.emplace("isTutorialCompleted", true);
        return a_values;
    }
};

} // namespace plinkett
