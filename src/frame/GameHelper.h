#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Subscription.h"
#include "platform/Analytics.h"
#include "platform/PlatformName.h"

#include <utility>
#include <vector>

namespace plinkett {

class Application;
class Clock;
class Engine;
class Screen;
class Stage;
struct Platform;

/// What the whole game shares, from `init` until the application ends.
class GameHelper
{
public:
    static inline Stage* stageRef = nullptr;
    static inline Screen* stageBasicRef = nullptr;
    static inline PlatformName platform = PlatformName::Desktop;
    /// Null on the desktop test value.
    static inline Application* nativeApplication = nullptr;
    /// True while a run is being left for the menus.
    static inline bool isReturningMenu = false;
    /// Above 0 while a coming deactivation must not stop the engine.
    static inline unsigned deactivateStopCount = 0;

    static void init(Platform& a_platform, Engine& a_engine);
    static Platform& services();
    static Engine& engine();

    static bool isInternetConnection();
    /// For a screen or window that has just come or gone: clicks still waiting were made before it, and are dropped.
    static void dropWaitingTouches();
    /// Call just before a screen of the Android games service covers the game.
    static void keepRunningUnderServiceScreen() { deactivateStopCount = 2; }

    /// Without an application object the listener is never called.
    [[nodiscard]] static Subscription onActivate(Callback a_listener);
    [[nodiscard]] static Subscription onDeactivate(Callback a_listener);
    [[nodiscard]] static Subscription onInterrupt(Callback a_listener);

    /// Both ends included.
    static int randRange(int a_minNum, int a_maxNum);

    template <class Element>
    static void shuffleVector(std::vector<Element>& a_vect)
    {
        const int last = static_cast<int>(a_vect.size()) - 1;
        for (int i = 0; i <= last; ++i) {
            std::swap(a_vect[i], a_vect[randRange(i, last)]);
        }
    }
};

// Shorthands for what every screen needs.

Clock& sharedClock();
Clock& tweenFacility();
void logEvent(std::string_view a_name, const AnalyticsParameters& a_parameters = {});
/// A native alert with an empty title.
void showAlert(std::string_view a_message);
void showOfflineAlert();
void openLink(std::string_view a_url);

} // namespace plinkett
