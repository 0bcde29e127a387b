/*
 * Builds a two-picture clip that mirrors whether the sound is on, and puts it into a row with a
 * release callback.
 */
#include "frame/buttons/SoundButton.h"

#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"

namespace plinkett {

namespace {

class SoundSwitch : public Clip
{
public:
    explicit SoundSwitch(Point a_center) : Clip({&findPicture("buttonSoundOff"), &findPicture("buttonSoundOn")})
    {
        setName("Sound");
        centerPivot();
        setPosition(a_center);
        showState();
    }

    // Frame 0 is the off picture and frame 1 the on picture, by their order in the constructor.
    void showState() { setCurrentFrame(SoundManager::isSoundOn() ? 1 : 0); }

private:
    /// A pause for leaving the game opens while the sound is off for the absence.
    Subscription _returns = GameHelper::onActivate([this] { showState(); });
};

} // namespace

void addSoundButton(ButtonRow& a_row, Point a_center, Callback a_toggle)
{
    const auto clip = std::make_shared<SoundSwitch>(a_center);
    // Holds a plain reference, so the callback does not keep the clip alive. The toggle must run
    // first, since both the picture and the log read the state it leaves.
    const auto onClicked = [&button = *clip, toggle = std::move(a_toggle)] {
        toggle();
        button.showState();
        logEvent(std::string("Sound button options clicked: ") + (SoundManager::isSoundOn() ? "unmuted" : "muted"));
    };
    a_row.addButton(clip, onRelease(onClicked));
}

} // namespace plinkett
