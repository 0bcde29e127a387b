/*
 * Runs the game on fake services, one frame at a time, and answers questions about what a player
 * would see and hear. `launch` builds the platform and then the game on it; until then there is no
 * game to step, touch or draw. Each step delivers the owed answers, advances clock and mixer, and
 * runs a frame, and the waiting methods repeat this until a condition holds or the frames run out.
 * Searches walk the visible part of the display tree.
 */
#include "support/HeadlessGame.h"

#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "frame/GameHelper.h"
#include "frame/GameSettings.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/windows/WindowManager.h"
#include "support/Screenshot.h"

#include <algorithm>
#include <cstdlib>

namespace plinkett {

namespace {

// A picture's name counts as well, so an image can be found by what it shows even if the object
// has another name.
bool isNamed(const DisplayObject& a_object, std::string_view a_name)
{
    const auto* image = dynamic_cast<const Image*>(&a_object);
    return a_object.name() == a_name || (image != nullptr && image->picture().name == a_name);
}

// Visits a parent before its children and these in order, so what is drawn later comes later;
// `find` and `texts` depend on that. A hidden or fully transparent object takes its whole branch
// with it.
void visitShown(DisplayObject& a_object, const std::function<void(DisplayObject&)>& a_visit)
{
    if (!a_object.isVisible() || a_object.alpha() == 0) {
        return;
    }
    a_visit(a_object);
    if (const auto* container = dynamic_cast<Container*>(&a_object)) {
        for (const auto& child : container->children()) {
            visitShown(*child, a_visit);
        }
    }
}

bool isOnStage(const DisplayObject& a_object)
{
    // An object that is partly outside still counts.
    return !a_object.stageBounds().intersected({0, 0, STAGE_WIDTH, STAGE_HEIGHT}).isEmpty();
}

// Scales to the viewport and adds its offset. With a viewport that starts at x = 100 and is 800
// wide, the middle of the stage lands at 100 + 400 = 500.
Point toScreen(Point a_stagePosition)
{
    const Rect& viewport = GameHelper::engine().viewport();
    return {viewport.x + a_stagePosition.x * viewport.width / STAGE_WIDTH,
            viewport.y + a_stagePosition.y * viewport.height / STAGE_HEIGHT};
}

} // namespace

// `_soundStarts` is declared after `_sounds`, so the record exists before the first sound can
// arrive and outlives the subscription.
HeadlessGame::HeadlessGame()
    : _soundStarts(
          mixer.started.listen([this](const Mixer::Playback& a_sound) { _sounds.emplace_back(a_sound.label); }))
{
    setDebugSink([this](std::string_view a_line) { _debugLines.emplace_back(a_line); });
}

HeadlessGame::~HeadlessGame()
{
    // The game goes first, while the records and the sink it may still write to exist. The sink
    // holds `this`, so it has to be removed before the object is gone.
    _main.reset();
    setDebugSink({});
}

HeadlessGame& HeadlessGame::launch(SaveData a_save, PlatformName a_platform, std::uint64_t a_seed)
{
    // The old game ends before its platform is replaced, and the records are cleared after that,
    // so nothing from its end shows up in the new one. Its owed answers are dropped, not
    // delivered.
    _main.reset();
    _board.answers.clear();
    clearRecords();
    application.now = 0;
    banner.exists = false;
    banner.shownAt.reset();
    // Other settings, such as the network or an open social session, stay as they were, which lets
    // a test prepare them before the launch.
    interstitials.isDisplayAllowed = true;
    store.values = store.flushed = std::move(a_save);
    _platform.emplace(a_platform, a_seed, application, screen, graphics, mixer, assets, store, network, links, alerts,
                      analytics, banner, interstitials, social, gameCenter,
                      a_platform == PlatformName::Android ? &playGames : nullptr,
                      a_platform == PlatformName::Ios ? &postingSheet : nullptr);
    _main.emplace(*_platform);
    return *this;
}

HeadlessGame& HeadlessGame::start(SaveData a_save, PlatformName a_platform, std::uint64_t a_seed)
{
    launch(std::move(a_save), a_platform, a_seed);
    waitFor("the end of loading", [this] { return !_main->isLoading(); });
    return *this;
}

HeadlessGame& HeadlessGame::restart()
{
    // The arguments are copied before `launch` overwrites the store and the platform they come
    // from. Whatever was set but not flushed is lost.
    return start(store.flushed, _platform->name, _platform->randomSeed);
}

HeadlessGame& HeadlessGame::step(int a_frames)
{
    for (int frame = 0; frame < a_frames; ++frame) {
        if (!holdsAnswers) {
            // The list is taken out before it is run: an answer may prompt another request, which
            // then waits for the next frame instead of growing the list under the loop.
            for (const Callback& answer : std::exchange(_board.answers, {})) {
                answer();
            }
        }
        // Time moves on before the frame, so the game already sees the clock and the sounds at the
        // frame's end.
        application.now += 1000 * FRAME_SECONDS;
        mixer.skip(FRAME_SECONDS);
        _main->frame(FRAME_SECONDS);
    }
    return *this;
}

int HeadlessGame::stepUntil(const std::function<bool()>& a_isReached, int a_maxFrames)
{
    return waitFor("a condition", a_isReached, a_maxFrames);
}

int HeadlessGame::waitFor(std::string_view a_what, const std::function<bool()>& a_isReached, int a_maxFrames)
{
    int frames = 0;
    // The condition is tested before the first step, so 0 means that it already held. With a limit
    // of 3 it is tested four times, the last time after the third step.
    for (; !a_isReached(); ++frames) {
        if (frames == a_maxFrames) {
            throw std::runtime_error("waited in vain for \"" + std::string(a_what) + "\", in scene \"" + scene() +
                                     "\" under window \"" + window() + "\"");
        }
        step();
    }
    return frames;
}

HeadlessGame& HeadlessGame::waitForScene(std::string_view a_className)
{
    waitFor(a_className, [&] { return scene() == a_className; });
    return *this;
}

HeadlessGame& HeadlessGame::waitForWindow(std::string_view a_className)
{
    waitFor(a_className, [&] { return window() == a_className; });
    return *this;
}

HeadlessGame& HeadlessGame::waitForButton(std::string_view a_name)
{
    waitFor(a_name, [&] { return button(a_name) != nullptr; });
    return *this;
}

HeadlessGame& HeadlessGame::press(Point a_position)
{
    _main->press(_finger = toScreen(a_position));
    return *this;
}

HeadlessGame& HeadlessGame::moveTo(Point a_position)
{
    _main->move(_finger = toScreen(a_position));
    return *this;
}

HeadlessGame& HeadlessGame::release()
{
    // Lifts the finger where the last press or move left it.
    _main->release(_finger);
    return *this;
}

HeadlessGame& HeadlessGame::tap(Point a_position)
{
    // The frame between press and release lets the game see the finger down.
    return press(a_position).step().release().step();
}

HeadlessGame& HeadlessGame::tap(std::string_view a_button)
{
    // No frame passes between finding the button and pressing it, so it cannot move or vanish in
    // the meantime.
    return tap(waitForButton(a_button).button(a_button)->hitArea.center());
}

HeadlessGame& HeadlessGame::deactivate()
{
    _main->cancelTouch();
    application.deactivated.emit();
    return *this;
}

HeadlessGame& HeadlessGame::activate()
{
    application.activated.emit();
    return *this;
}

std::string HeadlessGame::scene() const
{
    const BaseScene* current = SceneManager::instance().currentScene();
    return current != nullptr ? current->name() : "";
}

std::string HeadlessGame::window() const
{
    const IWindow* open = WindowManager::instance().window();
    // A window that is done counts as closed, even if the manager still returns it.
    return open != nullptr && !open->isDone() ? open->name() : "";
}

const Button* HeadlessGame::button(std::string_view a_name) const
{
    // Takes the first match, so the result depends on the order of `liveButtons`. Only the design
    // and its descendants are tested for visibility, not the design's ancestors.
    for (const Button* live : ButtonManager::liveButtons()) {
        bool hasName = false;
        visitShown(*live->design.get(), [&](DisplayObject& a_part) { hasName |= isNamed(a_part, a_name); });
        if (hasName) {
            return live;
        }
    }
    return nullptr;
}

DisplayObject* HeadlessGame::find(std::string_view a_name) const
{
    DisplayObject* found = nullptr;
    visitShown(*GameHelper::stageRef, [&](DisplayObject& a_object) {
        if (isNamed(a_object, a_name) && isOnStage(a_object)) {
            // Later matches replace earlier ones, which leaves the one drawn last.
            found = &a_object;
        }
    });
    return found;
}

std::string HeadlessGame::text(std::string_view a_name) const
{
    const auto* field = dynamic_cast<TextField*>(find(a_name));
    // Also reached when the topmost object of that name is no text field, even if a text field of
    // the same name lies beneath it.
    if (field == nullptr) {
        throw std::runtime_error("no text \"" + std::string(a_name) + "\" is in view");
    }
    return field->text();
}

Texts HeadlessGame::texts() const
{
    Texts found;
    visitShown(*GameHelper::stageRef, [&found](DisplayObject& a_object) {
        const auto* field = dynamic_cast<TextField*>(&a_object);
        if (field != nullptr && !field->text().empty() && isOnStage(*field)) {
            found.push_back(field->text());
        }
    });
    return found;
}

SavedValue HeadlessGame::saved(const std::string& a_key) const
{
    if (!store.flushed.contains(a_key)) {
        throw std::runtime_error("the save has no key \"" + a_key + "\"");
    }
    return store.flushed.at(a_key);
}

Texts HeadlessGame::calls(std::string_view a_prefix) const
{
    Texts found;
    std::ranges::copy_if(_board.calls, std::back_inserter(found),
                         [a_prefix](const std::string& a_call) { return a_call.starts_with(a_prefix); });
    return found;
}

HeadlessGame& HeadlessGame::clearRecords()
{
    // Owed answers are not records: they stay queued and still arrive.
    for (Texts* record : {&_sounds, &analytics.events, &_debugLines, &_board.calls}) {
        record->clear();
    }
    return *this;
}

bool HeadlessGame::isSounding(std::string_view a_name) const
{
    return std::ranges::count(mixer.playing(), a_name, &Mixer::Playback::label) > 0;
}

const DrawList& HeadlessGame::draw()
{
    _main->draw(_drawList);
    // The same list is filled by each call, so a caller that compares two frames has to copy the
    // first.
    return _drawList;
}

HeadlessGame& HeadlessGame::screenshot(const std::string& a_name)
{
    if (const char* folder = std::getenv("PLINKETT_SCREENSHOTS")) {
        writePng(renderOffscreen(draw(), screen.size()), std::filesystem::path(folder) / (a_name + ".png"));
    }
    return *this;
}

} // namespace plinkett
