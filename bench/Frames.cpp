/*
 * Logs the frame costs of the headless game in three situations: resting in a menu, starting a
 * run, and playing with the magnet on. Each fills a FrameLog of fixed size, and the full log ends
 * the loop. The menus and the star field report the whole log, while the start of a run keeps only
 * its slowest frame.
 */
#include "bench/Benchmarks.h"
#include "bench/FrameLog.h"
#include "bench/Meters.h"
#include "bench/Player.h"

namespace plinkett::bench {

namespace {

constexpr std::size_t FRAMES = 6000;
constexpr int SETTLING_FRAMES = 2 * FRAME_RATE;
constexpr int RUN_STARTS = 9;
constexpr int LONGEST_SEARCH_FRAMES = 60 * 60 * FRAME_RATE;

void measureAtRest(Report& a_report, HeadlessGame& a_game)
{
    // The first frames of a screen are played unmeasured, so that work done on opening it does not
    // count as rest.
    a_game.step(SETTLING_FRAMES);
    FrameLog log(FRAMES);
    while (!log.isFull()) {
        log.add(FrameCost::measure(a_game));
    }
    log.reportTo(a_report);
}

/// From the tap on the track, through the frame that builds the course, until the run has settled.
double slowestFrameOfStart()
{
    HeadlessGame game;
    startAsVeteran(game);
    game.tap("buttonPlay").tap("barTrack");
    FrameLog log(SETTLING_FRAMES);
    while (!log.isFull()) {
        log.add(FrameCost::measure(game));
    }
    // Without this check, a tap that led elsewhere would pass off the frames of another screen as
    // a start.
    if (game.scene() != "GameScene") {
        throw std::runtime_error("the run has not started");
    }
    return std::ranges::max(log.all(&FrameCost::microseconds)) / MICROSECONDS_PER_SECOND;
}

bool isMagnetAtWork(const HeadlessGame& a_game)
{
    return currentRun().hero().hasMode(PowerupType::Magnet) && a_game.shows("star1");
}

} // namespace

void measureMenus(Report& a_report)
{
    HeadlessGame game;
    startAsVeteran(game);
    a_report.section("Main menu");
    measureAtRest(a_report, game);
    a_report.section("Shop");
    measureAtRest(a_report, game.tap("buttonShop").waitForScene("ShopScene"));
}

void measureRunStart(Report& a_report)
{
    a_report.section("Starting the first run of a launch");
    std::vector<double> starts(RUN_STARTS);
    // Each start comes from a new HeadlessGame, and the median of 9 is the fifth fastest.
    std::ranges::generate(starts, slowestFrameOfStart);
    a_report.row("logic and draw list of the slowest frame, median", median(starts) * MILLISECONDS_PER_SECOND,
                 Report::MILLISECONDS, FRAME_SECONDS * MILLISECONDS_PER_SECOND);
}

void measureStarField(Report& a_report)
{
    a_report.section("The largest star field, with the magnet on");
    HeadlessGame game;
    startAsVeteran(game);
    Player player(game);
    FrameLog log(FRAMES);
    // Counts every frame played, while the log takes only those with the magnet, so the limit
    // covers the whole search and not a single wait.
    for (int frame = 0; !log.isFull(); ++frame) {
        if (frame == LONGEST_SEARCH_FRAMES) {
            throw std::runtime_error("the player does not get the magnet");
        }
        player.steer();
        const FrameCost cost = FrameCost::measure(game);
        if (isMagnetAtWork(game)) {
            log.add(cost);
        }
    }
    log.reportTo(a_report);
}

} // namespace plinkett::bench
