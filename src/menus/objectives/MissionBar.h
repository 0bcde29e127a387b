#pragma once

#include "engine/display/Container.h"

#include <vector>

namespace plinkett {

struct Mission;

/// One objective's row. Its parts lie in layers that all rows share, one for each texture, so that the whole list
/// draws in four batches. It starts out hidden.
class MissionBar
{
public:
    struct SharedLayers
    {
        std::shared_ptr<Container> pictures;
        std::shared_ptr<Container> titles;
        std::shared_ptr<Container> tasks;
        std::shared_ptr<Container> rewards;
    };

    MissionBar(const SharedLayers& a_layers, const Mission& a_missionRef);

    const Mission& missionRef() const { return _missionRef; }

    void show();
    void hide();
    /// Also takes note of whether the objective is done.
    void setPosition(Point a_pos);

private:
    struct Part
    {
        std::shared_ptr<DisplayObject> design;
        Point offset;
    };

    const Mission& _missionRef;
    bool _isDone = false;
    std::vector<Part> _parts;
    std::shared_ptr<DisplayObject> _okMark;
};

} // namespace plinkett
