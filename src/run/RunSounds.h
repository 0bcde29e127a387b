#pragma once

#include "engine/animation/Tween.h"

#include <string_view>

namespace plinkett {

/// The start sound and the music of a run scene, and their fades.
class RunSounds
{
public:
    /// The tutorial has a music, which the sound switch can bring on, but does not start it.
    RunSounds(std::string_view a_musicName, bool a_playsMusic) : _lastMusicName(a_musicName), _playsMusic(a_playsMusic)
    {}

    /// The start sound and the music.
    void start();
    /// The pause overlay's sound switch.
    void onMuteCallB() const;

    // Each does nothing while sound is off, or when its fade is stored already.
    void fadeOutMusic();
    void fadeOutSounds();
    /// Brings the fades to their ends, and silences all.
    void cut();

private:
    struct Fade
    {
        Tween tween;
        bool isStored = false;
    };

    void startMusic();
    static void fadeOutSound(Fade& a_fade, std::string_view a_name);

    std::string_view _lastMusicName;
    bool _playsMusic;
    Fade _musicTween;
    // These two stay stored for the life of the scene, so later retries cut the sounds instead.
    Fade _startSoundTween;
    Fade _applauseSoundTween;
};

} // namespace plinkett
