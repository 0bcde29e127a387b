#pragma once

#include "engine/display/Container.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

namespace plinkett {

/// Shows the tweet that is being sent, over the dimmed game, while the device's sheet is up. The caller puts it on
/// its screen and takes it off.
class TwitterBox : public Container
{
public:
    static const std::shared_ptr<TwitterBox>& instance();

    TwitterBox();

    void showGame(std::int32_t a_score);
    /// Hides the dimming only.
    void hide() { _quad->setVisible(false); }

private:
    std::shared_ptr<Quad> _quad;
    std::shared_ptr<TextField> _txtMsg;
};

} // namespace plinkett
