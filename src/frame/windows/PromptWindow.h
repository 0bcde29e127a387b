#pragma once

#include "frame/windows/Window.h"

namespace plinkett {

/// A question that slides up from below, on the shared clock, and down again once a button has answered it.
/// Its parts are laid out in stage coordinates.
class PromptWindow : public Window
{
public:
    void update() override;
    void setClock(Clock& /*a_clock*/) override {}

protected:
    PromptWindow(std::string a_className, double a_slideSeconds, double a_delaySeconds = 0);

    /// Adds a design that has been given its place. Its release runs `a_onChosen` and closes the prompt.
    void addAnswer(const std::shared_ptr<DisplayObject>& a_design, Callback a_onChosen);
    /// The prompt has come up to its place.
    virtual void onShown() {}

private:
    double _slideSeconds;
};

} // namespace plinkett
