#pragma once

#include "menus/objectives/MissionBar.h"

namespace plinkett {

/// The framed list of all objectives, centred on its origin. It is built once, and parked in the object pool
/// between visits.
class MissionWindow : public Container
{
public:
    MissionWindow();

    /// The panel's own, not the stage's.
    const Rect& cachedFrameBounds() const { return _cachedFrameBounds; }
    double listHeight() const { return _listHeight; }

    /// Sorts the rows afresh: what is still to be done comes first.
    void reset();
    /// Moves the list, whose top is at 0, and shows only the rows that are then in view.
    void scrollTo(double a_y);

private:
    std::shared_ptr<Container> _scrollBar;
    std::vector<MissionBar> _missionsBarOrdered; ///< By the objectives' indexes.
    std::vector<MissionBar*> _missionBars;       ///< From the top.
    Rect _cachedFrameBounds;
    double _listHeight = 0;
};

} // namespace plinkett
