#include "desktop/AudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <dlfcn.h>

#include <utility>

namespace plinkett {

namespace {

/// 23 ms: short enough for a jump to be heard as it is seen, long enough for a busy machine.
constexpr Uint16 BUFFER_SAMPLE_FRAMES = 1024;
/// A sound server that restarts is back in about a second.
constexpr auto RETRY_INTERVAL = std::chrono::seconds(2);

void fillBuffer(void* a_mixer, Uint8* a_buffer, int a_byteCount)
{
    static_cast<Mixer*>(a_mixer)->mix({reinterpret_cast<Sample*>(a_buffer), a_byteCount / sizeof(Sample)});
}

void ignoreAlsaError(const char* /*a_file*/, int /*a_line*/, const char* /*a_function*/, int /*a_error*/,
                     const char* /*a_format*/, ...)
{}

/// Before SDL's audio starts, which is when it loads ALSA's library. On a machine with no sound card, that library
/// prints several lines of its own while SDL tries it: the game's one line says why it is silent, with ALSA's reason
/// in it.
void readyAlsa()
{
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    using ForgetConfiguration = int (*)();
    // Loaded once and kept, so that SDL's own load of it finds the same library and handler.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    if (auto* setHandler = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaError);
    }
    // The library reads its configuration once and keeps it, and the one that a sound server's plugin brings chooses
    // the default device by whether the server ran at that moment: a server that came later would never be used.
    // Nothing uses the configuration while SDL's audio is quit, so it is read afresh for each try.
    if (auto* forget = reinterpret_cast<ForgetConfiguration>(dlsym(alsa, "snd_config_update_free_global"))) {
        forget();
    }
}

/// Paused. On the thread that asks.
SDL_AudioDeviceID openDevice(Mixer& a_mixer)
{
    const SDL_AudioSpec format{.freq = SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = AUDIO_CHANNELS,
                               .samples = BUFFER_SAMPLE_FRAMES,
                               .callback = fillBuffer,
                               .userdata = &a_mixer};
    const bool isStarted = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (!isStarted) {
        readyAlsa();
    }
    SDL_AudioDeviceID device = 0;
    if (isStarted || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    // SDL keeps the driver that started, even one that finds no device, while a sound server may come later. Quitting
    // what did not start would quit SDL's events.
    if (device == 0 && SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return device;
}

} // namespace

AudioDevice::AudioDevice(Mixer& a_mixer)
    : _mixer(a_mixer), _finder([&a_mixer] { return openDevice(a_mixer); }, RETRY_INTERVAL)
{
    // The first open too, since a sound server that does not answer would hold the start.
    _finder.look(0, true);
}

AudioDevice::~AudioDevice()
{
    _finder.close(std::exchange(_device, 0));
}

void AudioDevice::setSuspended(bool a_isSuspended)
{
    if (a_isSuspended == std::exchange(_isSuspended, a_isSuspended)) {
        return;
    }
    if (a_isSuspended) {
        _finder.stopLooking();
        _finder.close(std::exchange(_device, 0));
    } else {
        _finder.look(0, true);
    }
}

void AudioDevice::advance(double a_seconds)
{
    if (_device != 0) {
        return;
    }
    if (const SDL_AudioDeviceID found = _finder.take(); found != 0) {
        if (std::exchange(_isMissing, false)) {
            debugLine("An audio device is there now, so the game plays its sound");
        }
        play(found);
    } else {
        if (const auto failure = _finder.takeFirstFailure()) {
            debugLine("No audio device, so the game is silent: " + *failure);
            _isMissing = true;
        }
        _mixer.skip(a_seconds);
    }
}

void AudioDevice::handle(const SDL_AudioDeviceEvent& a_event)
{
    if (a_event.type != SDL_AUDIODEVICEREMOVED || a_event.iscapture != 0) {
        return;
    }
    // One that has just opened is still the finder's.
    const bool isOurs = a_event.which == _device && _device != 0;
    if (isOurs) {
        _finder.look(std::exchange(_device, 0), false);
    }
    if ((isOurs || _finder.forget(a_event.which)) && !std::exchange(_isMissing, true)) {
        debugLine("The audio device has gone, so the game is silent until one is back");
    }
}

void AudioDevice::play(SDL_AudioDeviceID a_device)
{
    _device = a_device;
    SDL_PauseAudioDevice(_device, 0);
}

} // namespace plinkett
