#pragma once

#include "engine/core/Subscription.h"
#include "frame/TrackCategory.h"
#include "menus/common/MenuProps.h"
#include "menus/common/MenuScreen.h"

namespace plinkett {

/// The hub between the other screens, which also pays for visits to our social pages. Until the tutorial is done it
/// offers nothing but Play.
class MenuScene : public MenuScreen
{
public:
    explicit MenuScene(MenuProps a_props = {}, bool a_isJustLaunched = false);

    void onAdd() override;
    void onFrame() override;
    void onExit() override;

private:
    void addHero();
    void addBottomButtons();
    void addSocialButtons();
    void showButtons();
    void hideButtons(Callback a_doneCallB) override;

    void runBack();
    void onPlay();
    void openTracks(TrackCategory a_category);
    void openShop();

    MenuProps _props;
    bool _isJustLauncher;
    bool _isRunningBack = false;
    std::shared_ptr<Container> _top;
    std::shared_ptr<Image> _play;
    MenuTransition _topSlide;
    Tween _playScaling;
    Subscription _activations;
};

} // namespace plinkett
