#pragma once

#include "frame/buttons/ButtonRow.h"
#include "frame/scenes/BaseScene.h"
#include "frame/scenes/Layers.h"
#include "platform/Analytics.h"
#include "progress/windows/BalanceBar.h"
#include "shop/ShopSlot.h"

namespace plinkett {

/// The frame that the shop's three tabs share: the city, ten slots, the balances and the tab bar, with the ways in,
/// across and out. A tab fills the slots.
class ShopTab : public BaseScene
{
public:
    /// In the order of their buttons.
    enum class Kind { Upgrades, Characters, FreeStars };

    /// Exit pops back into the run beneath, instead of opening the main menu.
    bool doReturnToGame = false;
    /// Runs once the shop has been popped off the run.
    Callback returnGameCallB;

    void onAdd() override;
    void onFrame() override;
    void onExit() override;

    /// The entry from outside the shop. Call it as soon as the tab is the current scene.
    void showupBasic();
    /// Brings the star counter and the slots up to date.
    void showProgress();
    /// As the Stars button does.
    void changeToCoinScene() { switchTo(Kind::FreeStars); }

protected:
    explicit ShopTab(Kind a_kind);

    virtual void fillSlots() = 0;
    virtual void updateSlots() = 0;

    ShopSlot& slot(std::size_t a_index) { return *_slots.at(a_index); }

    /// Asks the player, who must be able to afford it. The price has been paid when `a_onBought` runs.
    void confirmPurchase(std::string_view a_title, std::string_view a_description, std::uint32_t a_price,
                         Callback a_onBought, Callback a_onCancelled);
    /// On iOS, asks whether to go to the free stars.
    void offerFreeStars();
    /// What every event about a purchase carries.
    static AnalyticsParameters purchaseParameters();

private:
    void build();
    void initBG();
    void showupSlide();
    void switchTo(Kind a_kind);
    void onNeedMoreStarsWindowClosed(bool a_answer);
    /// Mutes the tab and slides its bar away, then calls back.
    void changeScene(Callback a_doneCallB);
    void buttonExitClicked();
    void fadeBackToRun();

    Kind _kind;
    Layers _layers;
    std::shared_ptr<Container> _panel;
    std::array<std::shared_ptr<ShopSlot>, ShopSlot::COUNT> _slots;
    std::shared_ptr<BalanceBar> _counters;
    std::shared_ptr<ButtonRow> _tabBar;
    MenuTransition _panelTransition;
};

} // namespace plinkett
