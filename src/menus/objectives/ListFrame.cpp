/*
 * Adds a frame picture to a panel, then a container clipped to the picture's inner area.
 */
#include "menus/objectives/ListFrame.h"

#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr double LEFT_BORDER = 12;
constexpr double HEADING_HEIGHT = 60;
constexpr double RIGHT_BORDER = 11;
constexpr double BOTTOM_BORDER = 12;

} // namespace

std::shared_ptr<Container> addListFrame(Container& a_panel, std::string_view a_picture)
{
    const Rect frame = a_panel.addChild(makeCenteredImage(a_picture))->bounds();
    auto window = a_panel.add<Container>("maskClip");
    // For a centred picture of 600 by 400, the window runs from -288 to 289 across and from -140
    // to 188 down.
    window->setClipRect(Rect::fromEdges(frame.x + LEFT_BORDER, frame.y + HEADING_HEIGHT, frame.right() - RIGHT_BORDER,
                                        frame.bottom() - BOTTOM_BORDER));
    return window;
}

} // namespace plinkett
