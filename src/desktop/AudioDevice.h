#pragma once

#include <SDL.h>

namespace plinkett {

class Mixer;

/// Plays the mixer on the system's audio device. Without one the game is silent, but its sounds still end on time.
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

private:
    void open();
    void close();

    Mixer& _mixer;
    SDL_AudioDeviceID _device = 0;
    bool _isSuspended = false;
};

} // namespace plinkett
