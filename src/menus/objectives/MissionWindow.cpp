/*
 * Lists all missions in a clipped, scrolling container, with a row for each. The rows are built
 * once in mission order; `reset` sorts pointers to them and lays them out, and `scrollTo` then
 * shows those in view. The pointers stay valid only while `_missionsBarOrdered` does not grow.
 */
#include "menus/objectives/MissionWindow.h"

#include "frame/assets/Pictures.h"
#include "menus/objectives/ListFrame.h"
#include "progress/GameProgress.h"

#include <algorithm>

namespace plinkett {

namespace {

constexpr Point FIRST_ROW{-273, -153};
constexpr double ROW_SPACING = 120;
constexpr std::size_t ROWS_IN_VIEW = 4;
constexpr Point TOP_FADE{0, -159};
constexpr Point BOTTOM_FADE{0, 202};

} // namespace

MissionWindow::MissionWindow()
    : Container("MissionWindow"), _scrollBar(addListFrame(*this, "barMissionList")->add<Container>("scrollBar"))
{
    const auto addLayer = [this] { return _scrollBar->add<Container>(); };
    const MissionBar::SharedLayers layers{addLayer(), addLayer(), addLayer(), addLayer()};
    for (const Mission& mission : GameProgress::missions) {
        _missionsBarOrdered.emplace_back(layers, mission);
    }
    reset();

    // Added after the list, so that the fades draw over its rows.
    addChild(makeCenteredImage("barMissionFadePiece", TOP_FADE));
    addChild(makeCenteredImage("barMissionFadePiece", BOTTOM_FADE))->setScaleY(-1);
    _cachedFrameBounds = bounds();
    _listHeight = _scrollBar->height();
}

void MissionWindow::reset()
{
    _missionBars.clear();
    for (MissionBar& bar : _missionsBarOrdered) {
        _missionBars.push_back(&bar);
    }
    // Stable, so both groups keep the missions' own order.
    std::stable_partition(_missionBars.begin(), _missionBars.end(),
                          [](const MissionBar* a_bar) { return !a_bar->missionRef().isDone; });

    Point corner = FIRST_ROW;
    for (MissionBar* bar : _missionBars) {
        bar->setPosition(corner);
        corner.y += ROW_SPACING;
    }
}

void MissionWindow::scrollTo(double a_y)
{
    _scrollBar->setY(a_y);
    // Expects `a_y` to be 0 or less. At -250 the first row is 2, and rows 2 to 5 are shown.
    const auto first = static_cast<std::size_t>(-a_y / ROW_SPACING);
    for (std::size_t i = 0; i < _missionBars.size(); ++i) {
        if (i >= first && i < first + ROWS_IN_VIEW) {
            _missionBars[i]->show();
        } else {
            _missionBars[i]->hide();
        }
    }
}

} // namespace plinkett
