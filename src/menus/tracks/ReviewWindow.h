#pragma once

#include "frame/windows/PromptWindow.h"

namespace plinkett {

/// Asks the player to rate the game: now, later or never.
class ReviewWindow : public PromptWindow
{
public:
    /// Runs once the window has gone. Neither flag means later, which is also the answer of a displaced window.
    std::function<void(bool a_isYes, bool a_isNever)> onCloseCallB;

    ReviewWindow();

private:
    void onShown() override;
    void onClosed() override;

    bool _isYesAnswer = false;
    bool _isNeverAnswer = false;
};

} // namespace plinkett
