#pragma once

#include "desktop/services/BrowserLinks.h"
#include "desktop/services/DebugAnalytics.h"
#include "desktop/services/DialogAlerts.h"
#include "desktop/services/EmptyBanner.h"
#include "desktop/services/EmptyInterstitials.h"
#include "desktop/services/LocalGameCenter.h"
#include "desktop/services/LocalPlayGames.h"
#include "desktop/services/LocalPostingSheet.h"
#include "desktop/services/LocalSocialNetwork.h"
#include "desktop/services/SystemNetwork.h"

namespace plinkett {

/// What takes the place of the phones' services: every button does something, and nothing leaves the machine.
struct StandIns
{
    /// The store is their own, not the game's save.
    StandIns(DesktopApplication& a_application, Dialogs& a_dialogs, Store& a_store)
        : desk(a_application, a_dialogs),
          social(desk, a_store),
          gameCenter(desk, a_application, a_store),
          playGames(desk, a_store)
    {}

    ServiceDesk desk;
    SystemNetwork network;
    BrowserLinks links{desk};
    DialogAlerts alerts{desk};
    DebugAnalytics analytics;
    EmptyBanner banner;
    EmptyInterstitials interstitials;
    LocalSocialNetwork social;
    LocalGameCenter gameCenter;
    LocalPlayGames playGames;
    LocalPostingSheet postingSheet{desk};
};

} // namespace plinkett
