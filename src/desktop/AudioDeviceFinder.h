#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace plinkett {

/// Opens the audio device again and again on a thread of its own, until one opens, and closes a lost one there.
/// Both can take long: closing a device whose sound server has gone waits for its thread, and a sound server that
/// does not answer holds an open for half a minute.
class AudioDeviceFinder
{
public:
    using Clock = std::chrono::steady_clock;
    /// Gives 0 when no device opens. Called on the finder's thread.
    using Opener = std::function<SDL_AudioDeviceID()>;

    AudioDeviceFinder(Opener a_open, Clock::duration a_interval);
    AudioDeviceFinder(const AudioDeviceFinder&) = delete;
    AudioDeviceFinder& operator=(const AudioDeviceFinder&) = delete;
    /// Waits for a try that is under way.
    ~AudioDeviceFinder();

    /// Closes the lost device, if any, and tries to open one after the interval, or at once. Looking already, it
    /// keeps its time.
    void look(SDL_AudioDeviceID a_lost, bool a_isAtOnce);
    /// A device that opens after this is closed again.
    void stopLooking();
    /// Once, the device that opened, paused; 0 while none has.
    SDL_AudioDeviceID take();
    /// Whether the device that opened is this one, which has gone before it was taken. Then it looks on.
    bool forget(SDL_AudioDeviceID a_lost);

private:
    void run(const std::stop_token& a_stop);
    void closeOutsideLock(std::unique_lock<std::mutex>& a_lock, SDL_AudioDeviceID a_device);

    Opener _open;
    Clock::duration _interval;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    bool _isLooking = false;
    Clock::time_point _nextTry;
    SDL_AudioDeviceID _lost = 0;
    SDL_AudioDeviceID _found = 0;
    // Last, so that the thread starts after all that it uses, and ends before it goes.
    std::jthread _thread;
};

} // namespace plinkett
