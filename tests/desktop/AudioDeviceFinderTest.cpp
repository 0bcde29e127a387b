/*
 * Checks that forgetting a found device makes the finder open another. The opener hands out 11,
 * then 12; forgetting 12 too early is refused, and once 12 is taken there is nothing more to take.
 */
#include "desktop/AudioDeviceFinder.h"

#include "executable/Waiting.h"

#include <gtest/gtest.h>

#include <atomic>

namespace plinkett {

namespace {

constexpr SDL_AudioDeviceID FIRST = 11;

TEST(AudioDeviceFinderTest, ADeviceThatGoesBeforeItIsTakenIsLookedForAgain)
{
    std::atomic<SDL_AudioDeviceID> opened = FIRST - 1;
    AudioDeviceFinder finder([&] { return ++opened; }, 1ms);
    finder.look(0, true);

    EXPECT_FALSE(finder.forget(FIRST + 1));
    waitFor("the first device", [&] { return finder.forget(FIRST); });
    waitFor("the second device", [&] { return finder.take() == FIRST + 1; });
    EXPECT_EQ(finder.take(), 0U);
    EXPECT_EQ(opened, FIRST + 1);
}

} // namespace

} // namespace plinkett
