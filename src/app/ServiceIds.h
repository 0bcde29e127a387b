/*
 * Picks the service identifiers for a platform at compile time or run time. Flurry and AdMob have
 * separate release and debug values, while Chartboost uses the same pair in both.
 */
#pragma once

#include "frame/GameSettings.h"
#include "platform/BuildSettings.h"

namespace plinkett {

/// The identifiers under which the game is known to the platform's services.
struct ServiceIds
{
    // The order of the fields matters, because of() fills the first four by position. FB_ID is
    // left out there and keeps its default on every platform.
    std::string_view FLURRY_ID;
    std::string_view ADMOB_ID;
    std::string_view CHARTBOOST_ID;
    std::string_view CHARTBOOST_SIGNATURE;
    std::string_view FB_ID = BuildSettings::FB_ID;

    static constexpr ServiceIds of(PlatformName a_platform)
    {
        using namespace BuildSettings;
        constexpr bool IS_RELEASE = GameSettings::IS_RELEASE_MODE;
        switch (a_platform) {
        case PlatformName::Android:
            return {IS_RELEASE ? FLURRY_ID_ANDROID_RELEASE : FLURRY_ID_ANDROID_DEBUG,
                    IS_RELEASE ? ADMOB_ID_ANDROID_RELEASE : ADMOB_ID_ANDROID_DEBUG, CHARTBOOST_ID_ANDROID,
                    CHARTBOOST_SIGNATURE_ANDROID};
        case PlatformName::Ios:
            return {IS_RELEASE ? FLURRY_ID_IOS_RELEASE : FLURRY_ID_IOS_DEBUG,
                    IS_RELEASE ? ADMOB_ID_IOS_RELEASE : ADMOB_ID_IOS_DEBUG, CHARTBOOST_ID_IOS,
                    CHARTBOOST_SIGNATURE_IOS};
        // Desktop leaves the switch and gets empty identifiers, apart from FB_ID.
        case PlatformName::Desktop: break;
        }
        return {};
    }
};

} // namespace plinkett
