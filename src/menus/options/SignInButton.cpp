/*
 * Puts a service's picture and a label into one container. The label is created without words and
 * gets them from `showSignedIn`, which also makes every later change, so the choice of words lies
 * in one place.
 */
#include "menus/options/SignInButton.h"

#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr TextStyle LABEL{260, 48, Font::YELLOW};
constexpr Point LABEL_CENTER{0, 33};
constexpr double LABEL_SCALE = 0.75;

} // namespace

SignInButton::SignInButton(std::string_view a_picture, std::string_view a_sheet, Point a_center, bool a_isSignedIn)
{
    setPosition(a_center);
    addChild(makeCenteredImage(a_picture, {}, a_sheet));
    _label = addChild(makeCenteredText(LABEL, "", LABEL_CENTER, LABEL_SCALE));
    showSignedIn(a_isSignedIn);
}

void SignInButton::showSignedIn(bool a_isSignedIn)
{
    _label->setText(a_isSignedIn ? "SIGN OUT" : "SIGN IN");
}

} // namespace plinkett
