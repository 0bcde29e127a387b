/*
 * Command line check of level maps: solves each file given, or every numbered level if there are
 * none, and prints a line on how forgiving it is. The game has to be started before the solver is
 * made, since the solver runs the game's own hero. The exit code is 0 if all rooms are fair, 1 if
 * one is not, and 2 if an exception ends the run.
 */
#include "app/AssetList.h"
#include "engine/core/AssetError.h"
#include "levelEditor/TMXparser.h"
#include "levels/Solver.h"
#include "run/Street.h"
#include "support/HeadlessGame.h"

#include <iostream>

namespace plinkett::levels {
namespace {

namespace fs = std::filesystem;

/// Prints one line, and tells whether the room is fair.
bool report(Solver& a_solver, const fs::path& a_file)
{
    const Bytes text = AssetFolder(a_file.parent_path()).read(a_file.filename().string());
    const TilemapDef map = TMXparser::parseMap(*parseXml(text));
    const Solution solution = a_solver.solve(map);

    std::cout << a_file.stem().string() << ": ";
    if (map.pixelWidth() != ROOM_WIDTH) {
        std::cout << "is not " << ROOM_WIDTH << " wide\n";
        return false;
    }
    // The slack is tested first because `needsJump` means nothing for a room without a way
    // through.
    if (solution.slack() > 0 && !solution.needsJump()) {
        std::cout << "needs no jump\n";
        return true;
    }
    const bool isFair = solution.slack() >= FAIR_SLACK;
    // Every offset is shown, so that nobody need wonder whether one was left out. The jumps are those of the worst.
    std::cout << "slack " << solution.slack() << (isFair ? "" : " UNFAIR") << ", by offset";
    for (const Route& route : solution.routes) {
        std::cout << ' ' << route.slack;
    }
    const int phase = solution.worstPhase();
    for (const Jump window : solution.routes[phase].windows) {
        // Turns frames into places: in phase 3, take-off 20 is x 203, and a slack of 5 lets it
        // range to 243.
        const int x = phase + window.takeOff * PHASES;
        std::cout << " | jump at x " << x << '-' << x + (solution.slack() - 1) * PHASES << ", hold " << window.hold
                  << '-' << window.hold + HOLD_WINDOW - 1;
    }
    std::cout << '\n';
    return isFair;
}

int run(std::vector<fs::path> a_files)
{
    if (a_files.empty()) {
        for (unsigned level = 1; level <= LEVEL_COUNT; ++level) {
            a_files.push_back(fs::path(PLINKETT_ASSETS) / "maps/levels" / ("level_" + std::to_string(level) + ".tmx"));
        }
    }
    HeadlessGame game;
    game.start();
    Solver solver;
    bool areAllFair = true;
    for (const fs::path& file : a_files) {
        // `&=` does not short-circuit, so later rooms are still reported after an unfair one.
        areAllFair &= readingAsset(file.string(), [&] { return report(solver, file); });
        // Lets go of the sounds that the solver's runner has piled up.
        game.step();
    }
    return areAllFair ? 0 : 1;
}

} // namespace
} // namespace plinkett::levels

int main(int a_count, char** a_arguments)
{
    try {
        return plinkett::levels::run({a_arguments + 1, a_arguments + a_count});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
