/*
 * Runs the life of a shop tab: building it, bringing it on stage, switching to a sibling, selling
 * and leaving. `onAdd` builds the shared frame and lets the derived class fill the slots; then
 * either `showupBasic` drops the panel in or `switchTo` slides it in from the side. The star
 * counters move between the panel and the tab itself, depending on whether they should travel with
 * the panel. What differs between tabs in ads, music and analytics comes from one table of traits.
 */
#include "shop/ShopTab.h"

#include "engine/animation/Clock.h"
#include "frame/GameHelper.h"
#include "frame/ads/AdHelper.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/Screens.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"
#include "platform/Platform.h"
#include "progress/GameProgress.h"
#include "run/BGManager.h"
#include "shop/CoinShopScene.h"
#include "shop/ItemShopScene.h"
#include "shop/ShopScene.h"
#include "shop/ShopSlideTransition.h"
#include "shop/windows/NeedMoreStarsWindow.h"
#include "shop/windows/ShopConfirmWindow.h"

namespace plinkett {

namespace {

constexpr double TAB_BAR_Y = 590;
constexpr double PANEL_DROP_SECONDS = 0.4;
constexpr double MUSIC_FADE_SECONDS = 0.2;

struct TabTraits
{
    const char* className;
    std::string_view button;
    std::string_view timedEvent;
    std::string_view needMoreStarsEvent;
    // Lets `switchTo` create a tab from its kind alone, so each tab class needs a constructor that
    // can be called without arguments.
    std::shared_ptr<ShopTab> (*make)();
    bool createsBanner = true;
    bool startsMusic = true;
    bool removesBannerForRun = true;
};

template <class Tab>
std::shared_ptr<ShopTab> makeTab()
{
    return std::make_shared<Tab>();
}

/// By `ShopTab::Kind`.
constexpr std::array<TabTraits, 3> TABS{{
    {.className = "ShopScene",
     .button = "buttonShopUpgrade",
     .timedEvent = "Upgrade Shop",
     .needMoreStarsEvent = "NeedMoreStarsWindow Upgrade confirm",
     .make = makeTab<ShopScene>,
     .createsBanner = false},
    {.className = "ItemShopScene",
     .button = "buttonShopItems",
     .timedEvent = "Item Shop",
     .needMoreStarsEvent = "NeedMoreStarsWindow Item confirm",
     .make = makeTab<ItemShopScene>,
     .startsMusic = false,
     .removesBannerForRun = false},
    {.className = "CoinShopScene",
     .button = "buttonShopStars",
     .timedEvent = "Coin Shop",
     .make = makeTab<CoinShopScene>},
}};

const TabTraits& traitsOf(ShopTab::Kind a_kind)
{
    return TABS.at(static_cast<std::size_t>(a_kind));
}

/// Starts to fade out the music that is playing, and gives the action that stops it and restores its volume.
Callback fadeOutMusic()
{
    Audio* music = SoundManager::getCurrentMusic();
    if (music == nullptr) {
        return SoundManager::stopMusic;
    }
    // The volume is read before the tween starts to lower it. Both the tween and the caller may
    // run this action; a second run sets the same volume again.
    Callback stop = [music, volume = music->volume()] {
        SoundManager::stopMusic();
        music->setVolumeFactor(volume);
    };
    tweenFacility()
        .tween(music->lifetime(), MUSIC_FADE_SECONDS)
        .animate<&Audio::volume, &Audio::setVolumeFactor>(*music, 0)
        .onComplete(stop);
    return stop;
}

} // namespace

// Builds nothing yet: `fillSlots` is purely virtual and cannot reach the derived class from this
// constructor, so building waits for `onAdd`.
ShopTab::ShopTab(Kind a_kind) : BaseScene(traitsOf(a_kind).className), _kind(a_kind) {}

void ShopTab::onAdd()
{
    const TabTraits& traits = traitsOf(_kind);
    GameHelper::services().analytics.startTimedEvent(traits.timedEvent);

    AdHelper& ads = AdHelper::instance();
    ads.isInGame = true;
    if (traits.createsBanner) {
        ads.initAd();
    }
    ads.showAdAtTopRight();

    if (traits.startsMusic && !SoundManager::isMusicPlaying()) {
        SoundManager::loopMusic("musicMenu");
    }
    // A tab that is switched to is added twice: to be built, and again when it becomes the current scene.
    if (children().empty()) {
        build();
    }
    // Needs the counters and slots that `build` creates, so it must stay below that call.
    showProgress();
}

void ShopTab::onFrame()
{
    BGManager::instance().update();
    ButtonManager::update();
}

void ShopTab::onExit()
{
    GameHelper::services().analytics.endTimedEvent(traitsOf(_kind).timedEvent);
    ButtonManager::removeAllButtonsFrom(*this);
}

void ShopTab::showupBasic()
{
    _tabBar->slideIn();
    // The counters drop in with the panel, then move to the tab so that they stay put when the
    // panel later slides away.
    _panelTransition.dropIn(*_panel, PANEL_DROP_SECONDS).onComplete([this] { addChild(_counters); });
    initBG();
}

void ShopTab::showProgress()
{
    _counters->showStars(GameProgress::stars);
    updateSlots();
}

void ShopTab::confirmPurchase(std::string_view a_title, std::string_view a_description, std::uint32_t a_price,
                              Callback a_onBought, Callback a_onCancelled)
{
    const auto window = std::make_shared<ShopConfirmWindow>(a_title, a_description, std::to_string(a_price));
    window->onCloseCallB = lifetime().guard(
        [a_price, onBought = std::move(a_onBought), onCancelled = std::move(a_onCancelled)](bool a_isYes) {
            if (a_isYes) {
                // Nothing checks the balance here, so callers compare it first. With 500 stars and
                // a price of 300, `a_onBought` already sees 200, while `a_onCancelled` sees all
                // 500.
                GameProgress::stars -= a_price;
                onBought();
            } else {
                onCancelled();
            }
        });
    WindowManager::instance().addWindow(window);
}

void ShopTab::offerFreeStars()
{
    if (GameHelper::platform != PlatformName::Ios) {
        return;
    }
    const auto window = std::make_shared<NeedMoreStarsWindow>();
    window->onCloseCallB = lifetime().guard([this](bool a_answer) { onNeedMoreStarsWindowClosed(a_answer); });
    WindowManager::instance().addWindow(window);
    // Stays disabled while the window is open; `onNeedMoreStarsWindowClosed` enables it again for
    // either answer.
    ButtonManager::setSpaceDisabled(*this, true);
}

void ShopTab::onNeedMoreStarsWindowClosed(bool a_answer)
{
    ButtonManager::setSpaceDisabled(*this, false);
    logEvent(traitsOf(_kind).needMoreStarsEvent, {{"yes", a_answer}});
    if (a_answer) {
        changeToCoinScene();
    }
}

AnalyticsParameters ShopTab::purchaseParameters()
{
    return {{"minutesPlayed", GameProgress::minutesPlayedTotal}, {"coins", GameProgress::stars}};
}

void ShopTab::build()
{
    _layers = addLayers(*this);
    _panel = add<Container>("holder2");
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i] = _panel->add<ShopSlot>(i);
    }
    // The slots must exist by now, because the derived class reaches them through `slot()`.
    fillSlots();
    _counters = _panel->add<BalanceBar>();

    _tabBar = add<ButtonRow>(*this);
    // Exit takes place 0 and the tabs take 1 to 3.
    int place = 0;
    _tabBar->addButton("buttonShopExit", ButtonRow::place(place++, TAB_BAR_Y),
                       onRelease([this] { buttonExitClicked(); }));
    for (const Kind kind : {Kind::Upgrades, Kind::Characters, Kind::FreeStars}) {
        _tabBar->addButton(traitsOf(kind).button, ButtonRow::place(place++, TAB_BAR_Y),
                           onRelease([this, kind] { switchTo(kind); }));
    }
}

void ShopTab::initBG()
{
    BGManager::instance().reset(_layers);
}

// The counters go straight to the tab, so they stand still while the panel slides in beneath its
// own tween.
void ShopTab::showupSlide()
{
    addChild(_counters);
    ButtonManager::setSpaceDisabled(*this, true);
    ShopSlideTransition::slideLeftToStage(*_panel, [this] {
        ButtonManager::setSpaceDisabled(*this, false);
        initBG();
    });
}

void ShopTab::switchTo(Kind a_kind)
{
    if (a_kind == _kind) {
        return;
    }
    // Done before the slide starts, so that this tab's buttons cannot trigger a second switch
    // meanwhile.
    ButtonManager::removeAllButtonsFrom(*this);
    // Had the panel not yet dropped into place, they would leave with it.
    addChild(_counters);
    const std::shared_ptr<ShopTab> next = parent()->addChild(traitsOf(a_kind).make());
    // The way back to the run is handed on, so leaving works the same from whichever tab the
    // player ends on.
    next->doReturnToGame = doReturnToGame;
    next->returnGameCallB = returnGameCallB;
    next->onAdd();
    next->showupSlide();
    // Both tabs share the parent during the slide. This panel is gone after 0.25 seconds and
    // `next` becomes the scene; its own panel arrives at 0.55. The captured pointer keeps `next`
    // alive until then.
    ShopSlideTransition::slideLeft(*_panel, [next] {
        SceneManager::instance().replaceScene(next);
        next->initBG();
    });
}

void ShopTab::buttonExitClicked()
{
    AdHelper& ads = AdHelper::instance();
    ads.hideAd();
    if (doReturnToGame && traitsOf(_kind).removesBannerForRun) {
        ads.isInGame = false;
        ads.removeAd();
    }

    // Back into the panel, so that the counters leave the stage with it.
    _panel->addChild(_counters);
    if (doReturnToGame) {
        changeScene([this] { fadeBackToRun(); });
    } else {
        changeScene([] { SceneManager::instance().replaceScene(Screens::instance().mainMenu()); });
    }
    _panelTransition.liftOut(*_panel, PANEL_DROP_SECONDS);
}

void ShopTab::changeScene(Callback a_doneCallB)
{
    ButtonManager::removeAllButtonsFrom(*this);
    // The end of the bar's slide triggers the scene change; the panel's lift has no say in it.
    _tabBar->slideOut(std::move(a_doneCallB));
}

void ShopTab::fadeBackToRun()
{
    // The captures are evaluated right here, so the music starts to fade together with the screen.
    // The callback is copied so that nothing is read from this tab after `popScene`.
    SceneManager::instance().fadeScreen([stopMusic = fadeOutMusic(), onReturned = returnGameCallB] {
        stopMusic();
        SceneManager::instance().popScene();
        callIfSet(onReturned);
    });
}

} // namespace plinkett
