#include "desktop/AudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <dlfcn.h>

#include <utility>

namespace plinkett {

namespace {

/// 23 ms: short enough for a jump to be heard as it is seen, long enough for a busy machine.
constexpr Uint16 BUFFER_SAMPLE_FRAMES = 1024;

void fillBuffer(void* a_mixer, Uint8* a_buffer, int a_byteCount)
{
    static_cast<Mixer*>(a_mixer)->mix({reinterpret_cast<Sample*>(a_buffer), a_byteCount / sizeof(Sample)});
}

void ignoreAlsaError(const char* /*a_file*/, int /*a_line*/, const char* /*a_function*/, int /*a_error*/,
                     const char* /*a_format*/, ...)
{}

/// On a machine with no sound card, ALSA's library prints several lines of its own while SDL tries it. The game's one
/// line says why it is silent, with ALSA's reason in it.
void quietenAlsa()
{
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    // Loaded once and kept, so that SDL's own load of it finds the same library and handler.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa != nullptr) {
        if (auto* setHandler = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            setHandler(ignoreAlsaError);
        }
    }
}

} // namespace

AudioDevice::AudioDevice(Mixer& a_mixer) : _mixer(a_mixer)
{
    open();
}

AudioDevice::~AudioDevice()
{
    close();
}

void AudioDevice::setSuspended(bool a_isSuspended)
{
    if (a_isSuspended && _device != 0) {
        close();
        _isSuspended = true;
    } else if (!a_isSuspended && std::exchange(_isSuspended, false)) {
        open();
    }
}

void AudioDevice::advance(double a_seconds)
{
    if (_device == 0) {
        _mixer.skip(a_seconds);
    }
}

void AudioDevice::open()
{
    const SDL_AudioSpec format{.freq = SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = AUDIO_CHANNELS,
                               .samples = BUFFER_SAMPLE_FRAMES,
                               .callback = fillBuffer,
                               .userdata = &_mixer};
    quietenAlsa();
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, 0);
    } else {
        debugLine(std::string("No audio device, so the game is silent: ") + SDL_GetError());
    }
}

void AudioDevice::close()
{
    if (_device != 0) {
        SDL_CloseAudioDevice(std::exchange(_device, 0));
    }
}

} // namespace plinkett
