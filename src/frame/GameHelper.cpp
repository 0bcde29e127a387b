/*
 * Gives the whole game access to the platform's services, the engine, the stage and one random
 * generator. `init` must run first: it fills both the `Globals` kept in `AppScope` and the public
 * static members, and the accessors and shorthands below dereference these without a check. The
 * application listeners are the exception, as they allow for a missing application object.
 */
#include "frame/GameHelper.h"

#include "engine/Engine.h"
#include "engine/core/AppScope.h"
#include "engine/display/Stage.h"
#include "platform/Platform.h"

#include <cmath>
#include <random>

namespace plinkett {

namespace {

struct Globals
{
    Platform* services = nullptr;
    Engine* engine = nullptr;
    std::mt19937_64 random;
};

Globals& globals()
{
    return AppScope::get<Globals>();
}

// The member pointer picks the signal, so the three public listeners share one null check. Without
// an application they get an empty subscription.
Subscription listenToApplication(Signal<> Application::*a_signal, Callback a_listener)
{
    Application* application = GameHelper::nativeApplication;
    return application != nullptr ? (application->*a_signal).listen(std::move(a_listener)) : Subscription();
}

} // namespace

void GameHelper::init(Platform& a_platform, Engine& a_engine)
{
    // Seeding here restarts the random sequence, so the same seed and the same order of draws give
    // the same game values.
    globals() = {&a_platform, &a_engine, std::mt19937_64(a_platform.randomSeed)};
    stageRef = &a_engine.stage();
    stageBasicRef = &a_platform.screen;
    platform = a_platform.name;
    nativeApplication = platform != PlatformName::Desktop ? &a_platform.application : nullptr;
    // Static members live as long as the process, so they are put back to their defaults for an
    // application started later in it.
    AppScope::onEnd([] {
        stageRef = nullptr;
        stageBasicRef = nullptr;
        platform = PlatformName::Desktop;
        nativeApplication = nullptr;
        isReturningMenu = false;
        deactivateStopCount = 0;
    });
}

Platform& GameHelper::services()
{
    return *globals().services;
}

Engine& GameHelper::engine()
{
    return *globals().engine;
}

void GameHelper::dropWaitingTouches()
{
    stageRef->touchInput().dropWaiting();
}

bool GameHelper::isInternetConnection()
{
    return services().network.isConnected();
}

Subscription GameHelper::onActivate(Callback a_listener)
{
    return listenToApplication(&Application::activated, std::move(a_listener));
}

Subscription GameHelper::onDeactivate(Callback a_listener)
{
    return listenToApplication(&Application::deactivated, std::move(a_listener));
}

Subscription GameHelper::onInterrupt(Callback a_listener)
{
    return listenToApplication(&Application::interrupted, std::move(a_listener));
}

// Uses exactly one draw per call, so an added or removed call shifts all later results. The top 53
// bits, which a double holds exactly, become a fraction from 0 up to but not including 1.
int GameHelper::randRange(int a_minNum, int a_maxNum)
{
    // By hand, because the standard distributions differ between libraries and a seed must replay anywhere.
    const double fraction = std::ldexp(static_cast<double>(globals().random() >> 11U), -53);
    // For 1 to 6, a fraction of 0.5 gives 1 + 3 = 4. As the fraction stays below 1, the result
    // cannot pass the upper end.
    return a_minNum + static_cast<int>(fraction * (a_maxNum - a_minNum + 1));
}

Clock& sharedClock()
{
    return GameHelper::stageRef->sharedClock();
}

Clock& tweenFacility()
{
    return GameHelper::stageRef->tweenFacility();
}

void logEvent(std::string_view a_name, const AnalyticsParameters& a_parameters)
{
    GameHelper::services().analytics.logEvent(a_name, a_parameters);
}

void showAlert(std::string_view a_message)
{
    GameHelper::services().alerts.show(a_message, "");
}

void showOfflineAlert()
{
    showAlert("The Internet connection appears to be offline.");
}

void openLink(std::string_view a_url)
{
    GameHelper::services().links.open(a_url);
}

} // namespace plinkett
