#pragma once

#include "engine/core/Subscription.h"
#include "platform/BannerAds.h"

#include <string>

namespace plinkett {

/// Places the banner for each screen, and decides whether a requested interstitial is shown, kept or skipped.
class AdHelper
{
public:
    /// True while a screen that shows the banner is up.
    bool isInGame = true;
    /// Coming interstitial requests to skip; set before sending the player out of the game.
    unsigned appAcivatesLeftToChartboost = 0;

    static AdHelper& instance();

    void init();

    /// Creates the banner unless there is one.
    void initAd();
    void showAdAtTop();
    void showAdAtBottom();
    void showAdAtTopRight();
    void hideAd();
    void removeAd();

    void showChartboost(std::string_view a_location);
    /// A player who comes back for a reward should not be met by an advertisement.
    void skipNextInterstitial() { appAcivatesLeftToChartboost = 1; }
    /// Drops a request that is waiting for its interstitial.
    void stopChartboost() { _doShowChartboost = false; }
    bool canShowChartboost() const { return _canShowChartboost; }
    void setCanShowChartboost(bool a_canShow);
    /// For the start of play: drops a pending request and forbids new ones.
    void forbidInterstitials();

private:
    void onBannerEvent(BannerEvent a_event);
    void showInterstitialIfAllowed();

    bool _isAd = false;
    bool _hasReceivedAd = false;
    bool _doShowChartboost = false;
    bool _canShowChartboost = true;
    std::string _cbLocation;
    Subscription _bannerEvents;
    Subscription _cacheEvents;
};

} // namespace plinkett
