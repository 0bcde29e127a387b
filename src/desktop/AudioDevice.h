#pragma once

#include "desktop/AudioDeviceFinder.h"

#include <SDL.h>

namespace plinkett {

class Mixer;

/// Plays the mixer on the system's audio device. Without one the game is silent, but its sounds still end on time, and
/// a device is looked for now and then: one that went away comes back playing the mixer as it is by then.
class AudioDevice
{
public:
    explicit AudioDevice(Mixer& a_mixer);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Gives the device back meanwhile, because one that is merely paused keeps a thread busy with silence.
    void setSuspended(bool a_isSuspended);
    /// To be told of the game's time, which stands in for a missing device's.
    void advance(double a_seconds);
    /// Of a device that was removed: ours, or one that has just opened for us.
    void handle(const SDL_AudioDeviceEvent& a_event);

private:
    void play(SDL_AudioDeviceID a_device);

    Mixer& _mixer;
    AudioDeviceFinder _finder;
    SDL_AudioDeviceID _device = 0;
    bool _isSuspended = false;
    /// Since the player was told.
    bool _isMissing = false;
};

} // namespace plinkett
