#pragma once

#include "frame/sound/Audio.h"

namespace plinkett {

/// Effects and music by name. A name that was never registered is a programming error, and throws.
class SoundManager
{
public:
    static void addSound(std::string_view a_name, std::shared_ptr<const Sound> a_sound, double a_volume = 1);
    static void addMusic(std::string_view a_name, std::shared_ptr<const Sound> a_sound, double a_volume = 1);

    /// With a delay, it plays at most once in any so many frames.
    static void playSound(std::string_view a_name, unsigned a_delayBetweenSound = 0);
    static void stopSound(std::string_view a_name);
    static Audio& getSound(std::string_view a_name);

    /// Does nothing while sound is off, and does not stop another music.
    static void loopMusic(std::string_view a_name);
    static void playLastMusic();
    static void clearLastMusic();
    static void stopMusic();
    static bool isMusicPlaying();
    /// Null when none is current.
    static MusicClip* getCurrentMusic();

    static void stopAll();
    static void update();

    static bool isSoundOn();
    /// Off stops the music and mutes the rest. On starts no music.
    static void setSoundOn(bool a_isOn);
};

} // namespace plinkett
