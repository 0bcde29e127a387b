#pragma once

#include "frame/buttons/ButtonRow.h"
#include "frame/scenes/BaseScene.h"

namespace plinkett {

/// A row of ways to share a score, pushed over the results, which stay in view and go on.
class ShareScoreScene : public BaseScene
{
public:
    /// These buttons' speech bubbles make them taller than the rest of a row.
    static constexpr double SHARE_BUTTON_Y = 512;

    /// The results must outlive it. `a_exitCallB` runs once it has been popped.
    ShareScoreScene(std::int32_t a_scoreTotal, BaseScene& a_trackCompleteScene, Callback a_exitCallB);

    void onAdd() override;
    void onFrame() override;
    void onExit() override;

private:
    void leave();
    void tweet();
    void showBusy();
    void showTweet();
    void endTweet();

    std::int32_t _scoreTotal;
    BaseScene& _trackCompleteScene;
    Callback _exitCallB;
    std::shared_ptr<ButtonRow> _row;
    std::shared_ptr<Image> _buttonShareTwitter;
};

} // namespace plinkett
