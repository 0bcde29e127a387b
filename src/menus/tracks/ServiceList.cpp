/*
 * Opens a service list after checking the platform, the connection and, outside Android, the Game
 * Center login, in that order. On desktop it does nothing and logs nothing.
 */
#include "menus/tracks/ServiceList.h"

#include "frame/GameHelper.h"
#include "platform/Platform.h"
#include "progress/hub/GameHub.h"

namespace plinkett {

void openServiceList(ServiceList a_list, std::string_view a_screen)
{
    if (GameHelper::platform == PlatformName::Desktop) {
        return;
    }
    const bool isBoards = a_list == ServiceList::Leaderboards;
    const auto show = isBoards ? GameHub::showLeaderboard : GameHub::showAchievements;
    // The outcome is appended later, as in "Leaderboards button trackMenu clicked, no internet".
    const std::string event =
        std::string(isBoards ? "Leaderboards" : "Achievements") + " button " + std::string(a_screen) + " clicked, ";

    if (!GameHelper::isInternetConnection()) {
        logEvent(event + "no internet");
        showOfflineAlert();
    } else if (GameHelper::platform == PlatformName::Android) {
        // On Android neither a login check nor a log entry is made here.
        show();
    } else if (GameHelper::services().gameCenter.isAuthenticated()) {
        logEvent(event + "succeed");
        show();
    } else {
        logEvent(event + "not logged in");
        showAlert("You are not logged in Game Center.");
    }
}

} // namespace plinkett
