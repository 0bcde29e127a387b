/*
 * Feeds a frame pacer simulated clock times and counts the frames it hands out. No real time
 * passes: runForAMinute advances its own clock through waiting, drawing and the display's refresh,
 * and records a Picture whenever frames were due. The later tests call the pacer directly to see
 * how it treats a backlog.
 */
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

namespace plinkett {

namespace {

constexpr double NO_VSYNC = 0;

struct Picture
{
    int frames;
    long refresh;
};

/// The host's loop for a minute, on a machine whose drawing and waking take uneven time.
std::vector<Picture> runForAMinute(double a_hertz, double a_drawSeconds = 0.003)
{
    std::mt19937 random(1);
    // Up to about 1.5 ms. The fixed seed makes each run repeat the same times.
    const auto jitter = [&] { return static_cast<double>(random() % 1000) * 1.5e-6; };
    std::vector<Picture> pictures;
    FramePacer pacer;
    pacer.restart(0);
    for (double now = 0; now < 60; now += jitter()) {
        const int frames = pacer.takeDueFrames(now);
        if (frames == 0) {
            now += pacer.secondsToNextFrame();
            continue;
        }
        now += a_drawSeconds;
        const double refresh = std::ceil(now * a_hertz);
        // With vsync the picture appears at the next refresh: at 60 Hz a drawing done at 0.003 s
        // gives refresh 1, and the clock moves on to 1/60 s.
        now = a_hertz == NO_VSYNC ? now : refresh / a_hertz;
        pictures.push_back({frames, std::lround(refresh)});
    }
    return pictures;
}

int countFrames(const std::vector<Picture>& a_pictures)
{
    return std::transform_reduce(a_pictures.begin(), a_pictures.end(), 0, std::plus(), std::mem_fn(&Picture::frames));
}

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplay)
{
    for (const double hertz : {NO_VSYNC, 30.0, 50.0, 59.0, 60.0, 75.0, 120.0, 144.0, 240.0}) {
        EXPECT_NEAR(countFrames(runForAMinute(hertz)), 3600, 4) << hertz << " Hz";
    }
    // 45 ms is 2.7 frames per picture, still under the four that one call gives.
    EXPECT_NEAR(countFrames(runForAMinute(NO_VSYNC, 0.045)), 3600, 4) << "slow drawing";
}

TEST(FramePacerTest, GivesEveryRefreshExactlyOneFrameWithinAHairOfSixtyHertz)
{
    for (const double hertz : {59.9, 59.94, 60.0, 60.05}) {
        const std::vector<Picture> pictures = runForAMinute(hertz);
        int judders = 0;
        for (std::size_t i = 1; i < pictures.size(); ++i) {
            judders += static_cast<int>(pictures[i].frames != 1 || pictures[i].refresh != pictures[i - 1].refresh + 1);
        }
        EXPECT_EQ(judders, 0) << hertz << " Hz";
    }
}

TEST(FramePacerTest, MakesUpFourFramesOfAStallAndNoneOfAStop)
{
    FramePacer pacer;
    pacer.restart(0);
    EXPECT_EQ(pacer.takeDueFrames(5), 4);
    EXPECT_EQ(pacer.takeDueFrames(5), 0) << "the rest is forgotten";

    pacer.restart(100);
    EXPECT_EQ(pacer.takeDueFrames(100), 1);
    EXPECT_EQ(pacer.takeDueFrames(100), 0);
}

TEST(FramePacerTest, MakesUpAWholeStallFourFramesAtATimeForAsLongAsItIsAskedTo)
{
    FramePacer pacer;
    pacer.restart(0);
    // One frame is due at the start and 15 more within 0.25 s, which makes 16, or four calls of
    // four.
    for (const int frames : {4, 4, 4, 4, 0}) {
        EXPECT_EQ(pacer.takeDueFrames(0.25, FramePacer::Backlog::MakeUp), frames);
    }

    EXPECT_EQ(pacer.takeDueFrames(5, FramePacer::Backlog::MakeUp), 4);
    EXPECT_EQ(pacer.takeDueFrames(5), 4);
    EXPECT_EQ(pacer.takeDueFrames(5), 0) << "the backlog of loading must not rush the menu";
}

} // namespace

} // namespace plinkett
