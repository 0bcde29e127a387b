#include "menus/MenuScene.h"

#include "frame/buttons/ButtonManager.h"

namespace plinkett {

void MenuScene::onFrame()
{
    ButtonManager::update();
}

} // namespace plinkett
