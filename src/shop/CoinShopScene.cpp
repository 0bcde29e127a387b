#include "shop/CoinShopScene.h"

#include "frame/GameHelper.h"
#include "frame/ads/AdHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/scenes/SceneManager.h"
#include "platform/Platform.h"
#include "progress/FreeStars.h"
#include "progress/GameProgress.h"
#include "progress/windows/ShowRewardWindow.h"

#include <algorithm>

namespace plinkett {

namespace {

struct Reward
{
    std::string_view name;
    std::string_view text;
    std::string_view eventName;
    std::optional<SocialPage> page; ///< None for the connection.

    bool isClaimed() const { return page ? FreeStars::isPaid(*page) : GameProgress::hasConnectedToFacebook; }

    void log(std::string_view a_what) const
    {
        logEvent(std::string("FreeCoins ").append(eventName).append(" ").append(a_what));
    }
};

/// In the order of the slots.
constexpr std::array<Reward, 4> REWARDS{{
    {"likeFacebook", "LIKE ON\n FACEBOOK!", "LikeFacebook", SocialPage::Facebook},
    {"connectToFacebook", "CONNECT TO\n FACEBOOK!", "ConnectFacebook", std::nullopt},
    {"followTwitter", "FOLLOW ON\n TWITTER!", "FollowTwitter", SocialPage::Twitter},
    {"likeGooglePlus", "GIVE  +1  ON\n GOOGLE PLUS!", "LikeGooglePlus", SocialPage::GooglePlus},
}};

constexpr TextStyle TILE_TEXT{420, 100, Font::SHOP, HAlign::Center, VAlign::Top};
constexpr double TILE_TEXT_SCALE = 0.425;
constexpr Point TILE_TEXT_CENTER{0, 13};

void showRewardWindow(const ShopTab& a_tab)
{
    const auto showBanner = a_tab.lifetime().guard([] { AdHelper::instance().showAdAtTopRight(); });
    ShowRewardWindow::open(FreeStars::SOCIAL_REWARD, showBanner, false);
    AdHelper::instance().hideAd();
}

/// The session may open when the player has moved on, so this goes by the screen that is up now.
/// Unlike the tab's other changes, which reach the store with its save at the next "activate", this payment saves at
/// once: leaving the game to connect brings back both that "activate" and the network's answer, in either order, and
/// where "activate" comes first the reward would wait for some later save, or be lost if the game were killed.
void payConnection()
{
    if (!FreeStars::payConnection()) {
        return;
    }
    FreeStars::checkIfFreeCoinsMissionIsDone();
    GameProgress::save();
    if (auto* tab = dynamic_cast<ShopTab*>(SceneManager::instance().currentScene())) {
        tab->showProgress();
        showRewardWindow(*tab);
    }
}

void connectToFacebook(const Reward& a_reward)
{
    if (GameProgress::hasConnectedToFacebook || !GameHelper::isInternetConnection()) {
        return;
    }
    AdHelper::instance().skipNextInterstitial();
    SocialNetwork& facebook = GameHelper::services().social;
    if (facebook.isSessionOpen()) {
        a_reward.log("succeed, connected before");
        payConnection();
        return;
    }
    facebook.openSession([a_reward](bool a_isOpen) {
        a_reward.log(a_isOpen ? "succeed, not connected before" : "failed");
        if (a_isOpen) {
            payConnection();
        }
    });
}

void claim(const Reward& a_reward)
{
    a_reward.log("clicked");
    if (a_reward.page) {
        FreeStars::visit(*a_reward.page);
    } else {
        connectToFacebook(a_reward);
    }
}

} // namespace

void CoinShopScene::onExit()
{
    ShopTab::onExit();
    _activations.cancel();
}

void CoinShopScene::fillSlots()
{
    for (std::size_t i = 0; i < REWARDS.size(); ++i) {
        const Reward& reward = REWARDS[i];
        slot(i).addChild(makeCenteredImage("coinShopItemFreeCoinsFrame", ShopSlot::PICTURE_CENTER));
        slot(i).addTitle("textCoinShopFreeCoins");
        slot(i).addChild(makeCenteredText(TILE_TEXT, reward.text, TILE_TEXT_CENTER, TILE_TEXT_SCALE));
        const auto button = slot(i).addButton(reward.name, "buttonShopOk", *this, [reward] { claim(reward); });
        button->setName(std::string(reward.name));
    }
    _activations = GameHelper::onActivate([this] { onAppActivated(); });
}

void CoinShopScene::updateSlots()
{
    for (std::size_t i = 0; i < REWARDS.size(); ++i) {
        slot(i).setButtonShown(!REWARDS[i].isClaimed());
    }
}

void CoinShopScene::onAppActivated()
{
    if (const auto page =
            FreeStars::payFirstPending({SocialPage::Facebook, SocialPage::Twitter, SocialPage::GooglePlus})) {
        AdHelper::instance().skipNextInterstitial();
        // The Facebook page's reward is announced by the banner of its objective.
        if (page != SocialPage::Facebook) {
            showRewardWindow(*this);
        }
        std::ranges::find(REWARDS, page, &Reward::page)->log("star reward got in coinShop");
    }
    if (FreeStars::checkIfFreeCoinsMissionIsDone()) {
        AdHelper::instance().skipNextInterstitial();
    }
    showProgress();
    GameProgress::save();
}

} // namespace plinkett
