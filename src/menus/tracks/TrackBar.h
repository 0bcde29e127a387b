#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Container.h"
#include "frame/TrackCategory.h"

#include <array>

namespace plinkett {

class Clip;
class TextField;

/// The Play button of the track selection. It shows the main track's highscore, or a mission track's number with
/// its trophies or its lock. Its pivot is at its centre.
class TrackBar : public Container
{
public:
    explicit TrackBar(TrackCategory a_category);

    void showTrack(unsigned a_trackNum);
    bool isLocked() const { return _barTrackLock->isVisible(); }
    /// Nods to a change of track.
    void bump();

private:
    void addHighscore();
    void addMissionParts();

    TrackCategory _category;
    // Of these two, the first shows on an open track and the second on a locked one.
    std::shared_ptr<Container> _barTrackStuff;
    std::shared_ptr<Container> _barTrackLock;
    std::shared_ptr<TextField> _barTrackTextHighscore;
    std::shared_ptr<TextField> _barTrackTextTrackNum;
    std::shared_ptr<TextField> _barTrackTextStarsNeeded;
    std::array<std::shared_ptr<Clip>, 3> _trophies;
    Tween _bump;
};

} // namespace plinkett
