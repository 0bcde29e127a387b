#pragma once

#include "engine/display/Container.h"

namespace plinkett {

/// A screen of the game. Its name is its class's name, which the analytics report.
class BaseScene : public Container
{
public:
    explicit BaseScene(std::string a_className) : Container(std::move(a_className)) {}

    /// When it becomes current, and again each time it is uncovered.
    virtual void onAdd() {}
    /// Once a frame while it is current.
    virtual void onFrame() {}
    /// When it is replaced or popped, but not when it is covered.
    virtual void onExit() {}
};

} // namespace plinkett
