/*
 * Drives the platform's banner and interstitial services. `init` subscribes to their events,
 * without which a waiting request would not be answered. An interstitial request is skipped, shown
 * at once from the cache, or left waiting in `_doShowChartboost` until the service reports that
 * one is cached.
 */
#include "frame/ads/AdHelper.h"

#include "engine/Engine.h"
#include "engine/core/AppScope.h"
#include "frame/GameHelper.h"
#include "frame/ads/BannerLayout.h"
#include "frame/scenes/SceneManager.h"
#include "frame/sound/SoundManager.h"
#include "platform/Platform.h"

namespace plinkett {

namespace {

BannerLayout currentLayout()
{
    return {GameHelper::platform, GameHelper::stageBasicRef->size(), GameHelper::engine().viewport()};
}

bool hasBannerService()
{
    return GameHelper::platform != PlatformName::Desktop;
}

void showBanner(const Rect& a_place)
{
    if (hasBannerService()) {
        GameHelper::services().banner.show(a_place);
    }
}

void logBannerEvent(std::string_view a_name)
{
    const BaseScene* scene = SceneManager::instance().currentScene();
    logEvent(a_name, {{"scene", scene != nullptr ? scene->name() : "?"}});
}

} // namespace

AdHelper& AdHelper::instance()
{
    return AppScope::get<AdHelper>();
}

void AdHelper::init()
{
    initAd();
    _bannerEvents =
        GameHelper::services().banner.events.listen([this](BannerEvent a_event) { onBannerEvent(a_event); });
    _cacheEvents = GameHelper::services().interstitials.cached.listen([this] {
        // Clearing the flag first makes a request good for one showing; a cache event that nobody
        // waits for shows nothing.
        if (std::exchange(_doShowChartboost, false)) {
            showInterstitialIfAllowed();
        }
    });
}

void AdHelper::initAd()
{
    // The flag is set even on the desktop, where no banner is created.
    if (!std::exchange(_isAd, true) && hasBannerService()) {
        GameHelper::services().banner.create(currentLayout().bannerType(), currentLayout().atCreation());
    }
}

void AdHelper::showAdAtTop()
{
    showBanner(currentLayout().top());
}

void AdHelper::showAdAtBottom()
{
    showBanner(currentLayout().bottom());
}

void AdHelper::showAdAtTopRight()
{
    showBanner(currentLayout().topRight());
}

void AdHelper::hideAd()
{
    GameHelper::services().banner.hide();
}

void AdHelper::removeAd()
{
    _isAd = false;
    GameHelper::services().banner.remove();
}

void AdHelper::showChartboost(std::string_view a_location)
{
    _cbLocation = a_location;
    if (_doShowChartboost) {
        return;
    }
    Interstitials& service = GameHelper::services().interstitials;
    // With a count of 1, this call lowers it to 0 and shows nothing, and the next one goes on to
    // the cache. A call made while a request is waiting has returned above and uses up no skip.
    if (appAcivatesLeftToChartboost > 0) {
        --appAcivatesLeftToChartboost;
    } else if (service.hasCached(_cbLocation)) {
        showInterstitialIfAllowed();
    } else {
        // Set before `cache`, so that a cache event raised during that call would find the
        // request.
        _doShowChartboost = true;
        service.cache(_cbLocation);
    }
}

void AdHelper::setCanShowChartboost(bool a_canShow)
{
    _canShowChartboost = a_canShow;
    GameHelper::services().interstitials.setDisplayAllowed(a_canShow);
}

void AdHelper::forbidInterstitials()
{
    stopChartboost();
    setCanShowChartboost(false);
}

void AdHelper::onBannerEvent(BannerEvent a_event)
{
    switch (a_event) {
    case BannerEvent::Received:
        if (!std::exchange(_hasReceivedAd, true)) {
            // The first banner can arrive after the player has left the screens that show it.
            if (!isInGame) {
                removeAd();
            }
            logBannerEvent("Ad received");
        }
        break;
    case BannerEvent::Clicked:
        SoundManager::stopAll();
        logBannerEvent("Ad Clicked");
        break;
    case BannerEvent::Dismissed:
        SoundManager::playLastMusic();
        logBannerEvent("Ad Dismissed");
        break;
    case BannerEvent::Error: logBannerEvent("Ad error"); break;
    }
}

void AdHelper::showInterstitialIfAllowed()
{
    // Asked at the moment of showing, so a waiting request that comes due while showing is
    // forbidden is dropped, not kept.
    if (_canShowChartboost) {
        GameHelper::services().interstitials.show(_cbLocation);
    }
}

} // namespace plinkett
