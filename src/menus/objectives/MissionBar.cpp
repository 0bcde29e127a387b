/*
 * Builds one objective's row from pictures and texts spread over shared layers, and moves, shows
 * and hides them together. As the parts have no common parent, `_parts` remembers each one's
 * offset from the row's corner. The mission is held by reference and must outlive the row.
 */
#include "menus/objectives/MissionBar.h"

#include "frame/assets/Pictures.h"
#include "progress/Mission.h"

namespace plinkett {

namespace {

constexpr TextStyle TITLE{800, 100, Font::YELLOW, HAlign::Left, VAlign::Top};
constexpr TextStyle TASK{1022, 100, Font::SHOP, HAlign::Left, VAlign::Top};
constexpr TextStyle REWARD{103, 100, Font::SHOP_PRICE, HAlign::Left, VAlign::Top};
constexpr double TITLE_SCALE = 0.75;
constexpr double TASK_SCALE = 0.425;

} // namespace

MissionBar::MissionBar(const SharedLayers& a_layers, const Mission& a_missionRef) : _missionRef(a_missionRef)
{
    // Each part is made at its offset from the row's corner.
    const auto addPart = [this](Container& a_layer, const std::shared_ptr<DisplayObject>& a_design) {
        _parts.push_back({a_design, a_design->position()});
        return a_layer.addChild(a_design);
    };
    addPart(*a_layers.pictures, makeImage("barMissionListLine"));
    addPart(*a_layers.pictures, makeImage("barMissionRewardBar", {418, 6}));
    _okMark = addPart(*a_layers.pictures, makeCenteredImage("okMark", {56, 55}));
    addPart(*a_layers.titles, makeText(TITLE, a_missionRef.shortName, {110, 10}, TITLE_SCALE));
    addPart(*a_layers.tasks, makeText(TASK, a_missionRef.name, {110, 48}, TASK_SCALE));
    addPart(*a_layers.rewards, makeText(REWARD, std::to_string(a_missionRef.reward), {456, 6}));
    hide();
}

void MissionBar::show()
{
    for (const Part& part : _parts) {
        // The mark follows the state noted by the last `setPosition`, so a mission finished since
        // then shows it only after the next one.
        part.design->setVisible(part.design != _okMark || _isDone);
    }
}

void MissionBar::hide()
{
    for (const Part& part : _parts) {
        part.design->setVisible(false);
    }
}

// With the corner at -273, -153, the mark's offset of 56, 55 puts it at -217, -98.
void MissionBar::setPosition(Point a_pos)
{
    _isDone = _missionRef.isDone;
    for (const Part& part : _parts) {
        part.design->setPosition(a_pos + part.offset);
    }
}

} // namespace plinkett
