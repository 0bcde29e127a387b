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
    bool isLocked() const { return _lock->isVisible(); }
    /// Nods to a change of track.
    void bump();

private:
    void addHighscore();
    void addMissionParts();

    TrackCategory _category;
    // Of these two, the first shows on an open track and the second on a locked one.
    std::shared_ptr<Container> _record;
    std::shared_ptr<Container> _lock;
    std::shared_ptr<TextField> _textHighscore;
    std::shared_ptr<TextField> _textTrackNum;
    std::shared_ptr<TextField> _textTrophiesNeeded;
    std::array<std::shared_ptr<Clip>, 3> _trophies;
    Tween _bump;
};

} // namespace plinkett
