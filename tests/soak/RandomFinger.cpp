#include "soak/RandomFinger.h"

#include "frame/GameSettings.h"
#include "frame/buttons/ButtonManager.h"
#include "support/Runs.h"

#include <algorithm>
#include <utility>

namespace plinkett {
namespace {

constexpr std::size_t REMEMBERED_BUTTONS = 8;

/// Tells a button from all others, from one visit of its screen to the next.
std::string keyOf(const Button& a_button)
{
    return a_button.parent.get()->name() + std::to_string(a_button.hitArea.x) + std::to_string(a_button.hitArea.y);
}

} // namespace

void RandomFinger::act()
{
    // Few runs would get past their first pause if he did not settle down to play as they begin.
    const bool isRunning = _game.button("buttonPause") != nullptr;
    if (std::exchange(_wasRunning, isRunning) != isRunning || --_moodFramesLeft < 0) {
        _mood = _dice.pick({Mood::Mashing, Mood::Mashing, Mood::Browsing, Mood::Browsing, Mood::Waiting});
        _moodFramesLeft = _dice.between(30, 400);
        if (isRunning && !_dice.oneIn(3)) {
            _mood = Mood::Playing;
            _moodFramesLeft = _dice.between(200, _dice.oneIn(8) ? 10000 : 2000);
        }
    }
    if (_gesture.empty()) {
        planGesture();
    }
    // Several steps may fall between the same two frames.
    for (; !_gesture.empty() && _gesture.front().framesBefore-- == 0; _gesture.pop_front()) {
        switch (const Step& step = _gesture.front(); step.stroke) {
        case Stroke::Press: _game.press(step.position); break;
        case Stroke::Move: _game.moveTo(step.position); break;
        case Stroke::Release: _game.release(); break;
        }
    }
}

void RandomFinger::lift()
{
    _gesture.clear();
    _game.release();
}

void RandomFinger::planGesture()
{
    const Point target = aim();
    _gesture.push_back({0, Stroke::Press, target});
    switch (_dice.between(0, _mood == Mood::Playing ? 3 : 9)) {
    case 0: // A hold, long enough to outlast a slide or a fade.
        _gesture.push_back({_dice.between(10, 100), Stroke::Release});
        break;
    case 1: // A drag, which may end on a button that was not there when it began.
        for (int moves = _dice.between(1, 4); moves > 0; --moves) {
            _gesture.push_back({_dice.between(0, 15), Stroke::Move, _dice.oneIn(2) ? target : aim()});
        }
        _gesture.push_back({_dice.between(0, 3), Stroke::Release});
        break;
    case 2: // A double tap, on the same spot or on its neighbour.
        _gesture.push_back({_dice.between(0, 2), Stroke::Release});
        _gesture.push_back({_dice.between(0, 16), Stroke::Press, _dice.oneIn(2) ? target : aim()});
        [[fallthrough]];
    default: _gesture.push_back({_dice.between(0, 4), Stroke::Release});
    }
    _gesture.push_back({pause(), Stroke::Release});
}

int RandomFinger::pause()
{
    switch (_mood) {
    case Mood::Mashing: return _dice.between(0, 5);
    case Mood::Waiting: return _moodFramesLeft;
    default: return _dice.between(5, 40);
    }
}

Point RandomFinger::aim()
{
    std::vector<const Button*> buttons = ButtonManager::liveButtons();
    if (!_dice.oneIn(_persistence)) {
        for (const char* wayOut : {"buttonBack", "buttonMenu", "buttonRetry"}) {
            std::erase(buttons, _game.button(wayOut));
        }
    }
    if (_mood == Mood::Playing) {
        std::erase(buttons, _game.button("buttonPause"));
        return buttons.empty() || !_dice.oneIn(4) ? JUMP_SPOT : aimAtButton(buttons);
    }
    if (!buttons.empty() && !_dice.oneIn(5)) {
        return aimAtButton(buttons);
    }
    return _recentButtons.empty() || _dice.oneIn(3) ? anywhere() : _dice.pick(_recentButtons);
}

Point RandomFinger::aimAtButton(const std::vector<const Button*>& a_buttons)
{
    const auto timesTried = [this](const Button* a_button) { return _timesTried[keyOf(*a_button)]; };
    const Button* button = _dice.oneIn(3) ? std::ranges::min(a_buttons, {}, timesTried) : _dice.pick(a_buttons);
    ++_timesTried[keyOf(*button)];
    _recentButtons.push_front(button->hitArea.center());
    _recentButtons.resize(std::min(_recentButtons.size(), REMEMBERED_BUTTONS));
    return _recentButtons.front();
}

Point RandomFinger::anywhere()
{
    constexpr int BORDER = 20;
    return {static_cast<double>(_dice.between(-BORDER, static_cast<int>(STAGE_WIDTH) + BORDER)),
            static_cast<double>(_dice.between(-BORDER, static_cast<int>(STAGE_HEIGHT) + BORDER))};
}

} // namespace plinkett
