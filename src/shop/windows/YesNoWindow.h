#pragma once

#include "frame/windows/PromptWindow.h"

namespace plinkett {

/// A picture that asks a question, with No to the left and Yes to the right.
class YesNoWindow : public PromptWindow
{
public:
    /// Runs once, when the window has gone.
    std::function<void(bool a_isYes)> onCloseCallB;

protected:
    struct Layout
    {
        std::string_view picture;
        Point center;
        double buttonSpread = 0; ///< From the picture's centre to each button's.
        double buttonY = 0;
        double buttonScale = 1;
    };

    /// `a_startingAnswer` is reported if another window displaces this one before a button is pressed.
    YesNoWindow(std::string a_className, const Layout& a_layout, bool a_startingAnswer);

    void onClosed() override { callOnce(onCloseCallB, _answer); }

private:
    bool _answer;
};

} // namespace plinkett
