/*
 * Plays the headless game for a long time and reports whether its frames get slower or its memory
 * grows. One measurement plays an hour as a single run and compares the last minute with the
 * first. The other makes one trip through the screens, reads the memory, makes the counted trips
 * and reads it again. Hour does all its work in its constructor, so building one plays the hour.
 */
#include "bench/Benchmarks.h"
#include "bench/FrameLog.h"
#include "bench/Heap.h"
#include "bench/Meters.h"
#include "bench/Player.h"
#include "frame/scenes/SceneManager.h"
#include "run/tutorial/TutorialScene.h"

#include <numeric>

namespace plinkett::bench {

namespace {

constexpr int MINUTE = 60 * FRAME_RATE;
constexpr int HOUR = 60 * MINUTE;
constexpr int HOURS_PLAYED = 5;
constexpr int TRIPS = 200;

// The initializers read the meters, so an empty pair of braces, in an assignment or as an
// argument, is a fresh reading and not zeros.
struct Memory
{
    double heapBytes = static_cast<double>(Heap::now().bytes);
    double megabytes = residentMegabytes();
};

// A limit of 0 allows shrinking, but not a single byte more on the heap. Resident memory is judged
// to one decimal, so 0.04 MB more prints as 0.0 and passes.
void reportGrowth(Report& a_report, const Memory& a_before, const Memory& a_after)
{
    a_report.row("heap in use, at first", a_before.heapBytes, Report::BYTES);
    a_report.row("growth of the heap in use", a_after.heapBytes - a_before.heapBytes, Report::BYTES, 0);
    a_report.row("growth of resident memory", a_after.megabytes - a_before.megabytes, Report::MEGABYTES, 0);
}

/// One unbroken run on the main track.
struct Hour
{
    FrameLog frames{HOUR};
    /// The game stores the time played every few minutes, which is not the work of a steady frame.
    int savingFrames = 0;
    Memory afterFirstMinute;
    Memory atEnd;

    Hour()
    {
        HeadlessGame game;
        startAsVeteran(game);
        Player player(game);
        bool hasSaved = false;
        const Subscription saves = game.store.flushes.listen([&hasSaved](const SaveData&) { hasSaved = true; });
        for (int frame = 1; frame <= HOUR; ++frame) {
            player.steer();
            const FrameCost cost = FrameCost::measure(game);
            if (std::exchange(hasSaved, false)) {
                ++savingFrames;
            } else {
                frames.add(cost);
            }
            if (frame == MINUTE) {
                afterFirstMinute = {};
            }
        }
        // Read while the game and the player still exist, so what they have piled up counts.
        atEnd = {};
    }
};

// Needs at least a minute of frames. Those left out for saving are not in the list, so the minute
// is counted in logged frames, not in time played.
double meanOfFirstMinute(std::span<const double> a_frames)
{
    return std::reduce(a_frames.begin(), a_frames.begin() + MINUTE) / MINUTE;
}

double meanOfLastMinute(std::span<const double> a_frames)
{
    return meanOfFirstMinute(a_frames.last(MINUTE));
}

// Called from the main menu and after a lost run. Each tap needs the screen that the one before it
// left, so the order is fixed.
void visitShop(HeadlessGame& a_game)
{
    a_game.tap("buttonShop").tap("buttonShopItems").tap("buttonShopUpgradeItem").tap("buttonReviewNo");
    a_game.tap("buttonShopStars").tap("buttonShopUpgrade").tap("buttonShopExit");
}

/// From the main menu to the main menu. Android has the online screen, and iOS the sharing screen.
void makeTrip(HeadlessGame& a_game, PlatformName a_platform)
{
    visitShop(a_game);
    for (const char* screen : {"buttonObjectives", "buttonOptions", "buttonMissions"}) {
        a_game.tap(screen).tap("buttonBack");
    }
    a_game.tap("buttonPlay");
    if (a_platform == PlatformName::Android) {
        a_game.tap("buttonGooglePlayServiceEntry").waitForScene("OnlineScene").tap("buttonBack");
    }

    a_game.tap("barTrack").tap("buttonPause").tap("Resume").tap("buttonPause").tap("buttonRetry");
    a_game.waitForScene("GameScene");
    loseLives(a_game);
    if (a_platform == PlatformName::Ios) {
        a_game.tap("buttonShareScore").tap("buttonBack");
    }
    visitShop(a_game);
    a_game.tap("buttonMenu").tap("buttonBack").waitForButton("buttonShop");

    // No button leads a veteran there.
    SceneManager::instance().replaceScene(std::make_shared<TutorialScene>());
    a_game.tap("buttonPause").tap("buttonMenu").waitForButton("buttonShop").step(FRAME_RATE).clearRecords();
}

} // namespace

void measureHourOfPlay(Report& a_report)
{
    a_report.section("Steady play: every frame of an hour on the main track");
    const Hour hour;
    hour.frames.reportTo(a_report);
    a_report.row("frames left out because they save the time played", hour.savingFrames, Report::COUNT);

    // Each hour repeats the same frames, so the least time of each frame is the one that was least disturbed.
    std::vector<double> least = hour.frames.all(&FrameCost::microseconds);
    for (int played = 1; played < HOURS_PLAYED; ++played) {
        // If one hour logs 210 us for a frame and another 190 us, 190 stays. Frames are matched by
        // their place in the log, which needs each hour to leave out the same ones.
        std::ranges::transform(least, Hour().frames.all(&FrameCost::microseconds), least.begin(), std::ranges::min);
    }
    const std::vector<double> quads = hour.frames.all(&FrameCost::quads);

    a_report.section("After an hour of play, against the first minute");
    a_report.row("mean frame of the first minute", meanOfFirstMinute(least), Report::MICROSECONDS);
    a_report.row("mean frame of the last minute", meanOfLastMinute(least), Report::MICROSECONDS);
    // The first minute has less to show: an empty street, the easiest rooms and a short score.
    const double timeRatio = meanOfLastMinute(least) / meanOfFirstMinute(least);
    const double quadRatio = meanOfLastMinute(quads) / meanOfFirstMinute(quads);
    a_report.row("time, last against first", timeRatio, Report::RATIO);
    a_report.row("quads on show, last against first", quadRatio, Report::RATIO);
    // More quads may cost more time: 1.5 times the time for 1.6 times the quads gives 0.94 and
    // meets the limit, while 1.7 times the time gives 1.06 and does not.
    a_report.row("time for each quad, last against first", timeRatio / quadRatio, Report::RATIO, 1);
    reportGrowth(a_report, hour.afterFirstMinute, hour.atEnd);
}

void measureTrips(Report& a_report)
{
    for (const auto& [platform, name] : {std::pair{PlatformName::Android, "Android"}, {PlatformName::Ios, "iOS"}}) {
        a_report.section("After " + std::to_string(TRIPS) + " more trips through every screen, as " + name);
        HeadlessGame game;
        startAsVeteran(game, platform);
        // The first trip comes before the reading, so what is loaded once and then kept is not
        // taken for growth.
        makeTrip(game, platform);
        const Memory before;
        for (int trip = 0; trip < TRIPS; ++trip) {
            makeTrip(game, platform);
        }
        reportGrowth(a_report, before, {});
    }
}

} // namespace plinkett::bench
