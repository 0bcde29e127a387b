#pragma once

#include "menus/common/MenuProps.h"
#include "menus/common/MenuScreen.h"

namespace plinkett {

class SignInButton;

/// The sound switch, the two sign-ins and the credits.
class OptionsScene : public MenuScreen
{
public:
    /// The props are only kept for the main menu.
    explicit OptionsScene(MenuProps a_props);

    void onAdd() override;
    void onExit() override;

private:
    void addButtons();
    void onGamesServiceClicked();
    void onFacebookClicked();
    void onBack();

    MenuProps _props;
    std::shared_ptr<SignInButton> _gamesService;
    std::shared_ptr<SignInButton> _facebook;
    std::shared_ptr<Container> _creditsHolder;
};

} // namespace plinkett
