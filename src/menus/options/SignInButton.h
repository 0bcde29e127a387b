#pragma once

#include "engine/display/Container.h"

namespace plinkett {

class TextField;

/// A service's picture with the words for what a press would do. Its pivot is at its centre.
class SignInButton : public Container
{
public:
    SignInButton(std::string_view a_picture, std::string_view a_sheet, Point a_center, bool a_isSignedIn);

    void showSignedIn(bool a_isSignedIn);

private:
    std::shared_ptr<TextField> _label;
};

} // namespace plinkett
