/*
 * Connects the host's frames, touches and screen size to the engine. At first only the splash
 * exists; after a few settling frames the engine is created with Gorvane on its stage, and the
 * splash stays on top until Gorvane calls back to remove it. Whether _engine and _splash are set
 * tells the methods which of these phases they are in.
 */
#include "app/wMain.h"

#include "app/Gorvane.h"
#include "app/Splash.h"
#include "engine/audio/Mixer.h"
#include "engine/core/AppScope.h"
#include "frame/GameHelper.h"
#include "progress/GameProgress.h"

#include <cmath>

namespace plinkett {

namespace {

/// A phone reports its final screen size only after a few frames.
constexpr unsigned SETTLING_FRAMES = 3;
constexpr double STAGE_RATIO = STAGE_HEIGHT / STAGE_WIDTH;

// Puts the longer side first, so a size reported in portrait is laid out like the same screen held
// in landscape.
Point landscape(Point a_size)
{
    return {std::max(a_size.x, a_size.y), std::min(a_size.x, a_size.y)};
}

} // namespace

wMain::wMain(Platform& a_platform)
    : _platform(a_platform),
      _splash(std::make_shared<Splash>(a_platform.graphics)),
      _resizes(a_platform.screen.resized.listen([this] { onResize(); }))
{
    // Sizes the splash at once, since the subscription reports only later changes.
    onResize();
}

wMain::~wMain()
{
    // The stage and its objects go first, while the managers they may use still have their state.
    _engine.reset();
    AppScope::end();
}

Rect wMain::fitViewport(Point a_screenSize)
{
    const auto [longSide, shortSide] = landscape(a_screenSize);
    // If the stage's ratio were 0.5, a 1200 by 500 screen would get a width of 1000 with bars of
    // 100 left and right, and a 1000 by 600 screen a height of 500 with bars of 50 above and
    // below. Truncation keeps to whole pixels.
    if (shortSide / longSide < STAGE_RATIO) {
        const double width = std::trunc(shortSide / STAGE_RATIO);
        return {std::trunc((longSide - width) / 2), 0, width, shortSide};
    }
    const double height = std::trunc(longSide * STAGE_RATIO);
    return {0, std::trunc((shortSide - height) / 2), longSide, height};
}

void wMain::frame(double a_realSeconds)
{
    if (_engine) {
        _platform.mixer.dispatchEvents();
        _engine->step(a_realSeconds);
    } else if (++_frames <= SETTLING_FRAMES) {
        onResize();
    } else {
        startEngine();
    }
}

void wMain::draw(DrawList& a_list) const
{
    a_list.clear();
    if (_engine) {
        _engine->draw(a_list);
    }
    if (_splash) {
        const Point screen = _platform.screen.size();
        _splash->draw(a_list, {.clip = {0, 0, screen.x, screen.y}});
    }
}

void wMain::press(Point a_position)
{
    sendTouch(&TouchInput::press, a_position);
}

void wMain::move(Point a_position)
{
    sendTouch(&TouchInput::move, a_position);
}

void wMain::release(Point a_position)
{
    sendTouch(&TouchInput::release, a_position);
}

void wMain::cancelTouch()
{
    if (_engine) {
        _engine->stage().touchInput().cancel();
    }
}

void wMain::quit()
{
    // The progress is loaded as the engine starts; a save before that would wipe it.
    if (_engine) {
        GameProgress::save();
    }
}

void wMain::startEngine()
{
    _engine = std::make_unique<Engine>(STAGE_WIDTH, STAGE_HEIGHT, fitViewport(_platform.screen.size()));
    _engine->start();
    // Must come before Gorvane is added, as its constructor already uses the platform and services
    // from GameHelper.
    GameHelper::init(_platform, *_engine);
    _engine->stage().add<Gorvane>([this] { _splash.reset(); });
}

void wMain::onResize()
{
    const Point screen = landscape(_platform.screen.size());
    if (_splash) {
        _splash->update(screen);
    }
    if (_engine) {
        _engine->setViewport(screen.x == STAGE_WIDTH ? Rect{0, 0, STAGE_WIDTH, STAGE_HEIGHT} : fitViewport(screen));
    }
}

void wMain::sendTouch(void (TouchInput::*a_event)(Point), Point a_position)
{
    // While the engine is stopped, a touch cancels the current one instead, so that a finger held
    // at the stop does not stay pressed.
    if (_engine && _engine->isStarted()) {
        (_engine->stage().touchInput().*a_event)(_engine->toStage(a_position));
    } else {
        cancelTouch();
    }
}

} // namespace plinkett
