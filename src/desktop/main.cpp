#include "desktop/Host.h"
#include "desktop/SdlDialogs.h"
#include "engine/core/Log.h"

#include <cstdlib>

int main()
{
    using namespace plinkett;
    try {
        Host().run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        debugLine(std::string("error: ") + error.what());
        SdlDialogs::showError(error.what());
        return EXIT_FAILURE;
    }
}
