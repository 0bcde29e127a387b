#pragma once

#include "engine/core/Subscription.h"
#include "frame/TrackCategory.h"
#include "menus/common/MenuProps.h"
#include "menus/common/MenuScreen.h"

namespace plinkett {

class TrackBar;

/// The screen that every run starts from, on the category that `GameProgress` names. It also asks for a rating, and
/// pays for one.
class TrackSelectionScene : public MenuScreen
{
public:
    /// Set for a return from a run's results, which counts towards the rate prompt.
    bool doShowReviewWindow = false;

    explicit TrackSelectionScene(MenuProps a_props = {});

    void onAdd() override;
    void onFrame() override;
    void onExit() override;

private:
    void addHero();
    void addButtons();
    void addLeaderboardButton();
    void showTrack();
    void heroRunState();

    void selectTrack(unsigned a_trackIndex);
    void onPlay();
    void onBack();
    void openOnlineScene();

    void countReturnTowardsRating();
    void onReviewWindowClose(bool a_isYes, bool a_isNever);
    void onAppActivated();

    MenuProps _props;
    TrackCategory _currTrackCategory = TrackCategory::MAIN;
    unsigned _currTrackIndex = 1;
    unsigned _maxTracks = 1;
    bool _isRunningIn = false;
    std::shared_ptr<TrackBar> _barTrack;
    Subscription _activations;
};

} // namespace plinkett
