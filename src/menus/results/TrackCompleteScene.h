#pragma once

#include "frame/buttons/ButtonRow.h"
#include "frame/scenes/Screens.h"
#include "frame/windows/IWindow.h"
#include "menus/results/ScoreReveal.h"

namespace plinkett {

/// The results that end every run. This is no scene of the `SceneManager`: it lies on top of the finished run, and
/// whoever is current ticks it.
class TrackCompleteScene : public BaseScene
{
public:
    /// Starts with the run's objective banners, if it has any.
    explicit TrackCompleteScene(RunResults a_results);

    void onFrame() override;
    void onExit() override;

private:
    using Step = void (TrackCompleteScene::*)();

    void logResults() const;
    void showObjectives();
    void showLevelUp();
    void showBars();
    /// Goes on when the window has gone, even if it is displaced or merged into another.
    void showWindow(std::shared_ptr<IWindow> a_window, Step a_next);

    void initButtons();
    void onShopButtonClicked();
    void onShareButtonClicked();
    void onLeaveButtonClicked(std::string_view a_event, const Callback& a_callB);
    void goToShop();
    void resumeFromShop();
    void changeScene(const Callback& a_callB);

    const RunResults _results;
    Subscription _windowClosed;
    std::shared_ptr<ButtonRow> _row;
    std::shared_ptr<ScoreBar> _barTrackHolder;
    Tween _barSlide;
    std::optional<ScoreReveal> _reveal;
    /// Back from the shop, with the screen still clearing.
    bool _isUncoveringFromShop = false;
};

} // namespace plinkett
