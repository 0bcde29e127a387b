#pragma once

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "progress/windows/PassingWindow.h"

#include <deque>

namespace plinkett {

/// The banner that announces completed objectives, one title after another.
class MissionDoneWindow : public PassingWindow
{
public:
    const std::string firstAchievementName;

    explicit MissionDoneWindow(std::string_view a_txt);

    /// Adds the banner to the window manager, and gives the one that shows its titles: an open banner absorbs it.
    static std::shared_ptr<MissionDoneWindow> announce(std::shared_ptr<MissionDoneWindow> a_banner);

    void addBanner(std::string_view a_txt) { _achievementsToShow.emplace_back(a_txt); }

    void update() override;
    bool absorb(const IWindow& a_newcomer) override;

private:
    void onArrived() override;
    void onLeft() override;
    void takeNextTitle();

    std::deque<std::string> _achievementsToShow;
    unsigned _timerBanner;
    std::shared_ptr<TextField> _textName;
    std::shared_ptr<Image> _okMark;
};

} // namespace plinkett
