#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plinkett {

/// Opens the audio device again and again on a thread of its own, until one opens, and closes devices there. Both can
/// take long: closing a device whose sound server has gone waits for its thread, a sound server that does not answer
/// holds an open for half a minute, and one that is stopped holds a close for as long as it is stopped.
class AudioDeviceFinder
{
public:
    using Clock = std::chrono::steady_clock;
    /// Gives 0 when no device opens, with SDL's error saying why. Called on the finder's thread.
    using Opener = std::function<SDL_AudioDeviceID()>;

    AudioDeviceFinder(Opener a_open, Clock::duration a_interval);
    AudioDeviceFinder(const AudioDeviceFinder&) = delete;
    AudioDeviceFinder& operator=(const AudioDeviceFinder&) = delete;
    /// Waits for a try that is under way, and for the closes.
    ~AudioDeviceFinder();

    /// Closes the lost device, if any, and tries to open one after the interval, or at once. Looking already, it
    /// keeps its time.
    void look(SDL_AudioDeviceID a_lost, bool a_isAtOnce);
    /// A device that has opened and not been taken is closed, and so is one that opens after this.
    void stopLooking();
    /// On the finder's thread; 0 is passed over.
    void close(SDL_AudioDeviceID a_device);
    /// Once, the device that opened, paused; 0 while none has.
    SDL_AudioDeviceID take();
    /// Whether the device that opened is this one, which has gone before it was taken. Then it looks on.
    bool forget(SDL_AudioDeviceID a_lost);
    /// Once, why the first try failed, if it did.
    std::optional<std::string> takeFirstFailure();

private:
    void run(const std::stop_token& a_stop);
    void closeOutsideLock(std::unique_lock<std::mutex>& a_lock, SDL_AudioDeviceID a_device);

    Opener _open;
    Clock::duration _interval;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    bool _isLooking = false;
    bool _hasTried = false;
    Clock::time_point _nextTry;
    std::vector<SDL_AudioDeviceID> _closing;
    SDL_AudioDeviceID _found = 0;
    std::optional<std::string> _firstFailure;
    // Last, so that the thread starts after all that it uses, and ends before it goes.
    std::jthread _thread;
};

} // namespace plinkett
