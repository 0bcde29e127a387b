#include "desktop/Host.h"
#include "desktop/SdlDialogs.h"
#include "engine/core/Log.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

/// Time enough for the tidying up that follows the save, where every program answers.
constexpr auto TIDYING_TIME = std::chrono::seconds(1);

/// Once the game has saved, nothing is left that is worth waiting for, while SDL waits for its audio threads, and a
/// sound server that does not answer holds them for as long as it likes. The system lets go of the save's lock and
/// takes the window down with the process.
void endInTime()
{
    std::thread([] {
        std::this_thread::sleep_for(TIDYING_TIME);
        std::_Exit(EXIT_SUCCESS);
    }).detach();
}

} // namespace

int main()
{
    using namespace plinkett;
    try {
        Host host;
        host.run();
        endInTime();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        debugLine(std::string("error: ") + error.what());
        SdlDialogs::showError(error.what());
        return EXIT_FAILURE;
    }
}
