#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace plinkett {

class Splash;

/// The whole game, as its host sees it: frames and touches in, a draw list out. One may exist at a time, and
/// destroying it returns every manager to its start state.
///
/// An asset that cannot be used throws `AssetError` out of `frame`, after which the game can only be destroyed.
class wMain
{
public:
    explicit wMain(Platform& a_platform);
    wMain(const wMain&) = delete;
    wMain& operator=(const wMain&) = delete;
    ~wMain();

    /// The design stage, letterboxed into a screen that is held in landscape.
    static Rect fitViewport(Point a_screenSize);

    /// One logic frame, which stands for that much real time.
    void frame(double a_realSeconds);
    /// Refills the list, in the screen's pixels.
    void draw(DrawList& a_list) const;
    /// While stopped, nothing changes until the next activation.
    bool isStopped() const { return _engine && !_engine->isStarted(); }
    bool isLoading() const { return _splash != nullptr; }

    // The one finger, in the screen's pixels.
    void press(Point a_position);
    void move(Point a_position);
    void release(Point a_position);
    void cancelTouch();

    /// To be called before an orderly end, but not after an error.
    void quit();

private:
    void startEngine();
    void onResize();
    void sendTouch(void (TouchInput::*a_event)(Point), Point a_position);

    Platform& _platform;
    std::shared_ptr<Splash> _splash;
    std::unique_ptr<Engine> _engine;
    unsigned _frames = 0;
    Subscription _resizes;
};

} // namespace plinkett
