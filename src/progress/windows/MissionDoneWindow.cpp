/*
 * Shows completed objectives one at a time in a single bar, with a mark that pops up beside each
 * title. Banners announced meanwhile are absorbed into a queue, which update works through before
 * the bar slides out.
 */
#include "progress/windows/MissionDoneWindow.h"

#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"

namespace plinkett {

namespace {

constexpr unsigned TITLE_FRAMES = 120;
constexpr unsigned LAST_TITLE_FRAMES = 240;
constexpr TextStyle TITLE{580, 60, Font::YELLOW, HAlign::Left, VAlign::Top};
constexpr double TITLE_SCALE = 0.6;

constexpr double MARK_SCALE = 0.6;
constexpr double MARK_POP_SCALE = 0.78;
constexpr double MARK_POP_DELAY = 1;
constexpr double MARK_POP_SECONDS = 0.2;

} // namespace

MissionDoneWindow::MissionDoneWindow(std::string_view a_txt)
    : PassingWindow("MissionDoneWindow", STAGE_CENTER.y - 110),
      firstAchievementName(a_txt),
      _timerBanner(LAST_TITLE_FRAMES)
{
    addChild(makeCenteredImage("barMissionsComplete"));
    _textName = addChild(makeText(TITLE, a_txt, {-84, -12}, TITLE_SCALE));
    _textName->setName("textName");
    _okMark = addChild(makeCenteredImage("okMark", {-119, -9}));
    _okMark->setScale(0);
}

std::shared_ptr<MissionDoneWindow> MissionDoneWindow::announce(std::shared_ptr<MissionDoneWindow> a_banner)
{
    // Only a banner absorbs a banner.
    return std::static_pointer_cast<MissionDoneWindow>(WindowManager::instance().addWindow(std::move(a_banner)));
}

void MissionDoneWindow::update()
{
    // At zero the timer rests, so nothing happens here while the bar leaves; onArrived sets it
    // going again.
    if (_timerBanner == 0 || --_timerBanner > 0) {
        return;
    }
    if (_achievementsToShow.empty()) {
        slideOut();
    } else {
        takeNextTitle();
        // Called without a slide, to restart the timer and the mark for the title that has just
        // changed in place.
        onArrived();
    }
}

bool MissionDoneWindow::absorb(const IWindow& a_newcomer)
{
    const auto* banner = dynamic_cast<const MissionDoneWindow*>(&a_newcomer);
    if (banner == nullptr) {
        return false;
    }
    // The newcomer's own title goes before those it had queued, which keeps the order of
    // announcement.
    addBanner(banner->firstAchievementName);
    for (const std::string& title : banner->_achievementsToShow) {
        addBanner(title);
    }
    return true;
}

void MissionDoneWindow::onArrived()
{
    // Only titles still waiting count: with one queued, the first title gets 120 frames and the
    // second, now the last, 240.
    _timerBanner = _achievementsToShow.empty() ? LAST_TITLE_FRAMES : TITLE_FRAMES;
    _okMark->setScale(0);
    // After a second's delay the mark grows from 0 to 0.78 in 0.2 seconds, then settles at 0.6 in
    // another 0.2.
    tween(*_okMark, MARK_POP_SECONDS, Easing::EaseOut)
        .scale(MARK_POP_SCALE)
        .delay(MARK_POP_DELAY)
        .onStart([] { SoundManager::playSound("achievementGot"); })
        .onComplete([this] { tween(*_okMark, MARK_POP_SECONDS, Easing::EaseIn).scale(MARK_SCALE); });
}

void MissionDoneWindow::onLeft()
{
    if (_achievementsToShow.empty()) {
        PassingWindow::onLeft();
        return;
    }
    // A title came while the bar was leaving, so it comes round again.
    takeNextTitle();
    slideIn();
}

// The queue must not be empty, which both callers check first.
void MissionDoneWindow::takeNextTitle()
{
    _textName->setText(_achievementsToShow.front());
    _achievementsToShow.pop_front();
    _okMark->setScale(0);
}

} // namespace plinkett
