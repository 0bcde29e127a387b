#pragma once

#include "platform/Alerts.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/AssetFiles.h"
#include "platform/BannerAds.h"
#include "platform/GameCenter.h"
#include "platform/Interstitials.h"
#include "platform/Links.h"
#include "platform/NativeExtension.h"
#include "platform/Network.h"
#include "platform/PlatformName.h"
#include "platform/PostingSheet.h"
#include "platform/Screen.h"
#include "platform/SocialNetwork.h"
#include "platform/Store.h"

namespace plinkett {

class GraphicsDevice;
class Mixer;

/// Everything that the game needs from the outside: what a port implements, and what a test fakes.
/// All of it outlives the game.
struct Platform
{
    PlatformName name;
    std::uint64_t randomSeed;

    Application& application;
    Screen& screen;
    GraphicsDevice& graphics;
    Mixer& mixer;
    AssetFiles& assets;
    Store& store;

    Network& network;
    Links& links;
    Alerts& alerts;
    Analytics& analytics;
    BannerAds& banner;
    Interstitials& interstitials;
    SocialNetwork& social;
    GameCenter& gameCenter;
    NativeExtension* playGames; ///< Null anywhere but on Android.
    PostingSheet* postingSheet; ///< Null anywhere but on iOS.
};

} // namespace plinkett
