/*
 * Shows a star at half size, with a picture that follows its value, and moves it off the stage
 * when taken.
 */
#include "run/world/Coin.h"

#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"

namespace plinkett {

namespace {

constexpr std::array<std::string_view, 3> PICTURES{"star1", "star2", "star3"};
constexpr double SCALE = 0.5;
constexpr double TAKEN_Y = -800;
constexpr unsigned SOUND_REPEAT_DELAY = 4;

} // namespace

// The box holds half extents: a picture 80 wide is drawn 40 wide and gets 20.
Coin::Coin() : Image(findPicture(PICTURES[0])), collision{picture().size * (SCALE / 2), this, CollisionTag::Coin}
{
    setPivot(picture().size * 0.5);
    setScale(SCALE);
}

void Coin::setValue(unsigned a_value)
{
    // Values run from 1 to 3; for others, 0 included, at() throws.
    if (std::exchange(_value, a_value) != a_value) {
        setPicture(findPicture(PICTURES.at(a_value - 1)));
    }
}

void Coin::pickup()
{
    setY(TAKEN_Y);
    SoundManager::playSound("starPickup", SOUND_REPEAT_DELAY);
}

} // namespace plinkett
