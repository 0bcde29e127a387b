#pragma once

#include "engine/core/Subscription.h"
#include "shop/ShopTab.h"

namespace plinkett {

/// The free-stars tab: three social pages and the Facebook connection, each rewarded once.
class CoinShopScene : public ShopTab
{
public:
    explicit CoinShopScene(bool a_doReturnToGame = false) : ShopTab(Kind::FreeStars)
    {
        doReturnToGame = a_doReturnToGame;
    }

    void onExit() override;

private:
    void fillSlots() override;
    void updateSlots() override;

    void onAppActivated();

    Subscription _activations;
};

} // namespace plinkett
