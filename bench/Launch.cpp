/*
 * Times the launch of the real host up to its menu, and finds the peak memory of a launch with a
 * short run. Each sample goes through inOwnProcess, so it starts without the SDL or the scenes of
 * an earlier one, and its changes to the environment end with it. The launch is judged against the
 * waits that the loading chain makes in the headless game, and the memory against that of an empty
 * window.
 */
#include "bench/Benchmarks.h"
#include "bench/Meters.h"
#include "bench/OwnProcess.h"
#include "desktop/Host.h"
#include "engine/core/Log.h"
#include "frame/scenes/SceneManager.h"
#include "platform/BuildSettings.h"
#include "run/GameScene.h"
#include "support/HeadlessGame.h"
#include "support/TemporaryFolder.h"

namespace plinkett::bench {

namespace {

constexpr int LAUNCHES = 5;
constexpr double LAUNCH_RATIO_LIMIT = 1.25;
constexpr double EXTRA_MEGABYTES_LIMIT = 100;
/// Long enough to meet the first buildings, and too short to lose.
constexpr double RUN_SECONDS = 7;

/// As many as a hand-edited save may hold within the store's limit of 4 MB.
constexpr int PENDING_ACHIEVEMENTS = 100'000;

/// Keeps the host away from the player's save, and its debug lines out of the table.
class Sandbox
{
public:
    // Must be built before the Host, which is to find the folder and the save in place. The
    // environment and the sink are not put back, so it belongs in a process of its own.
    explicit Sandbox(std::string_view a_save = {})
    {
        setenv("XDG_DATA_HOME", (_folder / "").c_str(), 1);
        setDebugSink([](std::string_view /*a_line*/) {});
        if (!a_save.empty()) {
            std::filesystem::create_directories(_folder / "plinkett");
            _folder.write("plinkett/save.json", a_save);
        }
    }

private:
    TemporaryFolder _folder;
};

// The condition is asked before each turn, so one that already holds costs no turn. A host that
// stops early throws, which makes the child process fail and inOwnProcess throw in the parent.
void turnUntil(Host& a_host, const std::function<bool()>& a_isReached)
{
    while (!a_isReached()) {
        if (!a_host.turn()) {
            throw std::runtime_error("interrupted");
        }
    }
}

void waitForMenu(Host& a_host)
{
    turnUntil(a_host, [] { return SceneManager::instance().currentScene() != nullptr; });
}

/// In seconds from the start of SDL.
struct Launch
{
    // Both figures count from the same start, so the menu's time includes the window's.
    double window;
    double menu;
};

/// Every one different, so that none is dropped as a repeat.
std::string largestSave()
{
    std::string save = R"({"isTutorialCompleted": true, "pendingAchievements": [)";
    for (int i = 0; i < PENDING_ACHIEVEMENTS; ++i) {
        save += (i == 0 ? "\"" : ", \"") + std::string("pkt_ach_edited_") + std::to_string(i) + '"';
    }
    return save + "]}";
}

Launch timeLaunch(std::string_view a_save)
{
    const Sandbox sandbox(a_save);
    // The clock starts after the save is written, so only what the host does with it is timed.
    const double start = wallSeconds();
    Host host;
    const double window = wallSeconds() - start;
    waitForMenu(host);
    return {window, wallSeconds() - start};
}

Launch timeUsualLaunch()
{
    return timeLaunch({});
}

Launch timeLaunchWithLargestSave()
{
    return timeLaunch(largestSave());
}

double medianMenuSeconds(Launch (*a_launch)())
{
    std::array<Launch, LAUNCHES> launches{};
    std::ranges::generate(launches, [a_launch] { return inOwnProcess(a_launch); });
    std::ranges::sort(launches, {}, &Launch::menu);
    return launches[LAUNCHES / 2].menu;
}

/// What the launch would take if opening the window, loading and drawing took no time at all.
double fixedWaitSeconds()
{
    // Frames stand for time here: if loading ended at step 181 and a frame lasted 1/60 s, the
    // waits would be 180 / 60 = 3 s.
    HeadlessGame game;
    game.launch({}, BuildSettings::PLATFORM);
    // The first frame is due at once.
    return (game.stepUntil([&game] { return !game.main().isLoading(); }) - 1) * FRAME_SECONDS;
}

double peakOfGame()
{
    const Sandbox sandbox;
    Host host;
    waitForMenu(host);
    SceneManager::instance().replaceScene(std::make_shared<GameScene>(1, TrackCategory::MAIN));
    // The end is fixed when the lambda is made, before the first turn.
    turnUntil(host, [end = wallSeconds() + RUN_SECONDS] { return wallSeconds() > end; });
    return peakResidentMegabytes();
}

double peakOfEmptyWindow()
{
    const SdlLibrary sdl;
    GameWindow window;
    const DrawList nothing;
    for (int frame = 0; frame < FRAME_RATE; ++frame) {
        window.show(nothing);
    }
    return peakResidentMegabytes();
}

} // namespace

void measureLaunch(Report& a_report)
{
    a_report.section("Launch to the main menu, in the real host");
    std::array<Launch, LAUNCHES> launches{};
    std::ranges::generate(launches, [] { return inOwnProcess(timeUsualLaunch); });
    // Whole launches are sorted, so the window's time comes from the same launch as the median of
    // the menu's.
    std::ranges::sort(launches, {}, &Launch::menu);
    const Launch middle = launches[LAUNCHES / 2];
    const double waits = inOwnProcess(fixedWaitSeconds);
    a_report.row("the loading chain's fixed waits", waits * MILLISECONDS_PER_SECOND, Report::MILLISECONDS);
    a_report.row("from starting SDL to the menu's first picture, median", middle.menu * MILLISECONDS_PER_SECOND,
                 Report::MILLISECONDS);
    a_report.row("of which opening the window", middle.window * MILLISECONDS_PER_SECOND, Report::MILLISECONDS);
    // With waits of 3 s, a menu after 3.6 s gives 1.20 and meets the limit, and one after 3.9 s
    // gives 1.30 and misses it.
    a_report.row("the whole launch against the waits", middle.menu / waits, Report::RATIO, LAUNCH_RATIO_LIMIT);
    const double withLargestSave = medianMenuSeconds(timeLaunchWithLargestSave);
    a_report.row("with 100,000 pending achievements in the save, median", withLargestSave * MILLISECONDS_PER_SECOND,
                 Report::MILLISECONDS);
    a_report.row("that launch against the waits", withLargestSave / waits, Report::RATIO, LAUNCH_RATIO_LIMIT);
}

void measurePeakMemory(Report& a_report)
{
    a_report.section("Peak resident memory, in the real host");
    // The peak of a process does not fall again, so taken in a single process the second figure
    // would include the first.
    const double empty = inOwnProcess(peakOfEmptyWindow);
    const double game = inOwnProcess(peakOfGame);
    a_report.row("an empty SDL window", empty, Report::MEGABYTES);
    a_report.row("launch, menu and run", game, Report::MEGABYTES);
    a_report.row("more than the empty window", game - empty, Report::MEGABYTES, EXTRA_MEGABYTES_LIMIT);
}

} // namespace plinkett::bench
