/*
 * Builds the question picture and its two answer buttons. A press stores that button's answer in
 * the window, and onClosed later hands whatever is stored to onCloseCallB, so the starting answer
 * stands when neither button was pressed.
 */
#include "shop/windows/YesNoWindow.h"

#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr double SLIDE_SECONDS = 0.4;

} // namespace

YesNoWindow::YesNoWindow(std::string a_className, const Layout& a_layout, bool a_startingAnswer)
    : PromptWindow(std::move(a_className), SLIDE_SECONDS), _answer(a_startingAnswer)
{
    const auto addButton = [&](std::string_view a_picture, double a_offset, bool a_answer) {
        // In a holder, because a press overwrites the scale of whatever is registered.
        const auto holder = std::make_shared<Container>();
        holder->addChild(makeCenteredImage(a_picture))->setScale(a_layout.buttonScale);
        holder->setPosition({a_layout.center.x + a_offset, a_layout.buttonY});
        addAnswer(holder, [this, a_answer] { _answer = a_answer; });
    };
    addChild(makeCenteredImage(a_layout.picture, a_layout.center));
    // A positive offset puts Yes right of the centre and the negated one puts No left.
    addButton("buttonReviewYes", a_layout.buttonSpread, true);
    addButton("buttonReviewNo", -a_layout.buttonSpread, false);
}

} // namespace plinkett
