#include "desktop/AudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace plinkett {

namespace {

/// 23 ms: short enough for a jump to be heard as it is seen, long enough for a busy machine.
constexpr Uint16 BUFFER_SAMPLE_FRAMES = 1024;

void fillBuffer(void* a_mixer, Uint8* a_buffer, int a_byteCount)
{
    static_cast<Mixer*>(a_mixer)->mix({reinterpret_cast<Sample*>(a_buffer), a_byteCount / sizeof(Sample)});
}

} // namespace

AudioDevice::AudioDevice(Mixer& a_mixer) : _mixer(a_mixer)
{
    const SDL_AudioSpec format{.freq = SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = AUDIO_CHANNELS,
                               .samples = BUFFER_SAMPLE_FRAMES,
                               .callback = fillBuffer,
                               .userdata = &a_mixer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (_device == 0) {
        debugLine(std::string("No audio device, so the game is silent: ") + SDL_GetError());
    }
    setPaused(false);
}

AudioDevice::~AudioDevice()
{
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
}

void AudioDevice::setPaused(bool a_isPaused)
{
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, static_cast<int>(a_isPaused));
    }
}

void AudioDevice::advance(double a_seconds)
{
    if (_device == 0) {
        _mixer.skip(a_seconds);
    }
}

} // namespace plinkett
