/*
 * Shows a caption and one picture per row of a constant table, and turns the pictures into
 * buttons. A release logs the row's event, opens its link for the platform, then may run the close
 * callback. The banner itself owns the buttons, so `destroy` can withdraw them together.
 */
#include "frame/ads/AdBanner.h"

#include "frame/GameHelper.h"
#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"
#include "platform/BuildSettings.h"

namespace plinkett {

namespace {

struct PromotedGame
{
    std::string_view picture;
    double offsetX;
    std::string_view event;
    std::string_view link;
    std::string_view androidLink;
};

constexpr std::array<PromotedGame, 2> GAMES{{
    {"houseAdWMB", -200, "Wemblow Ad clicked", BuildSettings::LINK_WMB, BuildSettings::LINK_WMB_ANDROID},
    {"houseAdGVN", 200, "Gorvane Ad clicked", BuildSettings::LINK_GVN, BuildSettings::LINK_GVN_ANDROID},
}};

constexpr TextStyle CAPTION{800, 100, Font::YELLOW, HAlign::Center, VAlign::Top};

} // namespace

AdBanner::AdBanner(Callback a_adCloseCallB, double a_offSetY) : adCloseCallB(std::move(a_adCloseCallB))
{
    addChild(makeText(CAPTION, "CHECK OUT OUR GAMES!", {STAGE_CENTER.x - CAPTION.width / 2, 10}));
    for (const PromotedGame& game : GAMES) {
        const auto image = addChild(makeCenteredImage(game.picture, STAGE_CENTER + Point{game.offsetX, a_offSetY}));
        // The reference to `game` stays valid because `GAMES` has static storage and outlives the
        // button.
        const auto onClicked = [this, &game] {
            logEvent(game.event);
            openLink(GameHelper::platform == PlatformName::Android ? game.androidLink : game.link);
            if (doCloseOnClick) {
                callIfSet(adCloseCallB);
            }
        };
        // The hit area is copied now, so a picture moved later would leave it behind.
        ButtonManager::addButton(*image, image->bounds(), onRelease(onClicked), *this, false);
    }
    logEvent("HouseAd showing");
}

void AdBanner::destroy()
{
    ButtonManager::removeAllButtonsFrom(*this);
    adCloseCallB = nullptr;
}

} // namespace plinkett
