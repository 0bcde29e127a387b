#pragma once

#include "frame/windows/Window.h"

namespace plinkett {

/// An announcement that comes in from the right, stays a while, and leaves to the left.
class PassingWindow : public Window
{
public:
    /// Runs after the window has left by itself, but not when another displaces it.
    Callback onExitCallB;

protected:
    PassingWindow(std::string a_className, double a_y) : Window(std::move(a_className)), _y(a_y) {}

    virtual void onArrived() = 0;
    /// The window is past the left edge; unless overridden, that is its end.
    virtual void onLeft();

    void slideIn();
    void slideOut();

private:
    void onStart() override { slideIn(); }
    void onClosed() override;

    double _y;
    bool _hasLeft = false;
};

} // namespace plinkett
