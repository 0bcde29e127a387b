#pragma once

#include "frame/buttons/ButtonRow.h"
#include "frame/scenes/BaseScene.h"
#include "frame/scenes/Layers.h"

namespace plinkett {

/// What the menu screens share: the still city, and a row of buttons that slides in and out at the bottom.
class MenuScreen : public BaseScene
{
public:
    void onFrame() override;
    void onExit() override;

protected:
    using BaseScene::BaseScene;

    /// Takes over the background and adds the row, still empty, to slide on the given clock.
    void furnish(Clock& a_clock);

    /// Drops the screen's buttons, and calls back when the row has slid out.
    virtual void hideButtons(Callback a_doneCallB);
    void changeScene(std::shared_ptr<BaseScene> a_scene);

    /// Starts the menu music unless some music is playing already.
    static void keepMusicPlaying();

    Layers _layers;
    std::shared_ptr<ButtonRow> _row;
};

} // namespace plinkett
