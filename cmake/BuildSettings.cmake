# The platform name, the service identifiers and the links. The values here are placeholders of the right form.
# Override one when configuring:  cmake --preset release -DPLINKETT_PLATFORM=ios

set(PLINKETT_PLATFORM android CACHE STRING "The platform that the game plays as: android, ios or desktop")
if(NOT PLINKETT_PLATFORM MATCHES "^(android|ios|desktop)$")
    message(FATAL_ERROR "PLINKETT_PLATFORM must be android, ios or desktop")
endif()
string(REPLACE "android" "Android" PLATFORM_ENUMERATOR "${PLINKETT_PLATFORM}")
string(REPLACE "ios" "Ios" PLATFORM_ENUMERATOR "${PLATFORM_ENUMERATOR}")
string(REPLACE "desktop" "Desktop" PLATFORM_ENUMERATOR "${PLATFORM_ENUMERATOR}")

# Each setting becomes the constant BuildSettings::<name>; -DPLINKETT_<name>=... overrides it.
set(SETTING_CONSTANTS "")
macro(setting name default)
    set(PLINKETT_${name} "${default}" CACHE STRING "See cmake/BuildSettings.cmake")
    string(APPEND SETTING_CONSTANTS "constexpr std::string_view ${name} = R\"(${PLINKETT_${name}})\";\n")
endmacro()

# Analytics keys
setting(FLURRY_ID_ANDROID_RELEASE ANDROIDRELEASE000000)
setting(FLURRY_ID_ANDROID_DEBUG ANDROIDDEBUG00000000)
setting(FLURRY_ID_IOS_RELEASE IOSRELEASE0000000000)
setting(FLURRY_ID_IOS_DEBUG IOSDEBUG000000000000)

# Banner unit ids
setting(ADMOB_ID_ANDROID_RELEASE a00000000000001)
setting(ADMOB_ID_ANDROID_DEBUG a00000000000002)
setting(ADMOB_ID_IOS_RELEASE a00000000000003)
setting(ADMOB_ID_IOS_DEBUG a00000000000004)

# Interstitials
setting(CHARTBOOST_ID_ANDROID 000000000000000000000001)
setting(CHARTBOOST_ID_IOS 000000000000000000000002)
setting(CHARTBOOST_SIGNATURE_ANDROID 0000000000000000000000000000000000000001)
setting(CHARTBOOST_SIGNATURE_IOS 0000000000000000000000000000000000000002)

# Social network
setting(FB_ID 100000000000000)

# Android games service
setting(LEADERBOARD_HIGHSCORES leaderboard-000001)
setting(LEADERBOARD_HIGHSCORES_NO_SAVEME leaderboard-000002)
setting(LEADERBOARD_STARS_COLLECTED leaderboard-000003)
setting(ACHIEVEMENT_BEGINNER achievement-000001)
setting(ACHIEVEMENT_ALLERGIC achievement-000002)
setting(ACHIEVEMENT_POCKET_CHANGE achievement-000003)
setting(ACHIEVEMENT_BRONZE_MEDALIST achievement-000004)
setting(ACHIEVEMENT_LITTLE_BOOST achievement-000005)

# The game's own pages
setting(LINK_STORE_ANDROID https://example.com/android/plinkett)
setting(LINK_STORE_IOS https://example.com/ios/plinkett)
setting(LINK_STORE_SHORT_ANDROID https://example.com/a)
setting(LINK_STORE_SHORT_IOS https://example.com/i)
setting(LINK_REVIEW_ANDROID https://example.com/android/app/plinkett)
setting(LINK_REVIEW_IOS https://example.com/ios/plinkett/reviews)
setting(LINK_ICON https://example.com/plinkett/icon.png)
setting(LINK_FACEBOOK_PAGE https://example.com/plinkett/facebook)
setting(LINK_TWITTER_PAGE https://example.com/plinkett/twitter)
setting(LINK_GOOGLE_PLUS_PAGE https://example.com/plinkett/plus)

# The house ad's two games: the web store's form, and the form of the Android store application
setting(LINK_GVN https://example.com/store/gorvane)
setting(LINK_WMB https://example.com/store/wemblow)
setting(LINK_GVN_ANDROID https://example.com/android/app/gorvane)
setting(LINK_WMB_ANDROID https://example.com/android/app/wemblow)
