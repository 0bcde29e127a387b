#pragma once

#include "menus/common/MenuProps.h"
#include "menus/common/MenuScreen.h"

namespace plinkett {

/// The way to the lists of the Android games service. It stands in for the track selection, whose banner stays up.
class OnlineScene : public MenuScreen
{
public:
    explicit OnlineScene(MenuProps a_props);

    void onAdd() override;

private:
    void onBack();

    MenuProps _props;
};

} // namespace plinkett
