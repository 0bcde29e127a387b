#pragma once

#include "frame/scenes/BaseScene.h"

namespace plinkett {

class MenuScene : public BaseScene
{
public:
    MenuScene() : BaseScene("MenuScene") {}

    void onFrame() override;
};

} // namespace plinkett
