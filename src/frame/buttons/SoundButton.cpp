#include "frame/buttons/SoundButton.h"

#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"

namespace plinkett {

namespace {

void showSoundState(Clip& a_button)
{
    a_button.setCurrentFrame(SoundManager::isSoundOn() ? 1 : 0);
}

} // namespace

void addSoundButton(ButtonRow& a_row, Point a_center, Callback a_toggle)
{
    const auto clip = makeStates({"buttonSoundOff", "buttonSoundOn"}, a_center);
    clip->setName("Sound");
    showSoundState(*clip);
    const auto onClicked = [&button = *clip, toggle = std::move(a_toggle)] {
        toggle();
        showSoundState(button);
        logEvent(std::string("Sound button options clicked: ") + (SoundManager::isSoundOn() ? "unmuted" : "muted"));
    };
    a_row.addButton(clip, onRelease(onClicked));
}

} // namespace plinkett
