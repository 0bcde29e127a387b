/*
 * Opens and closes audio devices on one worker thread, so that a caller waits for the sound system
 * only when the finder is destroyed. Callers leave their requests under the mutex, as a looking
 * flag with the time of the next try and a list of devices to close, then wake the worker, which
 * lets go of the mutex around the slow calls. A device that opens stays in a single slot until it
 * is taken, or is put on the list.
 */
#include "desktop/AudioDeviceFinder.h"

#include <utility>

namespace plinkett {

AudioDeviceFinder::AudioDeviceFinder(Opener a_open, Clock::duration a_interval)
    : _open(std::move(a_open)), _interval(a_interval), _thread([this](const std::stop_token& a_stop) { run(a_stop); })
{}

AudioDeviceFinder::~AudioDeviceFinder()
{
    _thread.request_stop();
    _thread.join();
}

void AudioDeviceFinder::look(SDL_AudioDeviceID a_lost, bool a_isAtOnce)
{
    {
        const std::scoped_lock lock(_mutex);
        if (a_lost != 0) {
            _closing.push_back(a_lost);
        }
        // A search that is already on keeps its planned time, so repeated calls cannot put off the
        // next try for ever.
        if (!std::exchange(_isLooking, true)) {
            _nextTry = Clock::now() + (a_isAtOnce ? Clock::duration::zero() : _interval);
        }
    }
    _wake.notify_one();
}

void AudioDeviceFinder::stopLooking()
{
    {
        const std::scoped_lock lock(_mutex);
        _isLooking = false;
        if (_found != 0) {
            _closing.push_back(std::exchange(_found, 0));
        }
    }
    _wake.notify_one();
}

void AudioDeviceFinder::close(SDL_AudioDeviceID a_device)
{
    if (a_device == 0) {
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        _closing.push_back(a_device);
    }
    _wake.notify_one();
}

SDL_AudioDeviceID AudioDeviceFinder::take()
{
    const std::scoped_lock lock(_mutex);
    return std::exchange(_found, 0);
}

bool AudioDeviceFinder::forget(SDL_AudioDeviceID a_lost)
{
    {
        const std::scoped_lock lock(_mutex);
        if (a_lost == 0 || a_lost != _found) {
            return false;
        }
        _closing.push_back(std::exchange(_found, 0));
        _isLooking = true;
        _nextTry = Clock::now() + _interval;
    }
    _wake.notify_one();
    return true;
}

std::optional<std::string> AudioDeviceFinder::takeFirstFailure()
{
    const std::scoped_lock lock(_mutex);
    return std::exchange(_firstFailure, std::nullopt);
}

void AudioDeviceFinder::run(const std::stop_token& a_stop)
{
    std::unique_lock lock(_mutex);
    while (!a_stop.stop_requested()) {
        if (!_closing.empty()) {
            const SDL_AudioDeviceID device = _closing.back();
            _closing.pop_back();
            closeOutsideLock(lock, device);
        } else if (_isLooking && Clock::now() >= _nextTry) {
            lock.unlock();
            const SDL_AudioDeviceID device = _open();
            lock.lock();
            // SDL keeps its error message per thread, so it is read here. Only the very first try
            // can leave one.
            if (!std::exchange(_hasTried, true) && device == 0) {
                _firstFailure = SDL_GetError();
            }
            _nextTry = Clock::now() + _interval;
            // The lock was free during the open, so stopLooking may have run meanwhile. A device
            // that is no longer wanted is closed instead of kept.
            if (device != 0 && std::exchange(_isLooking, false)) {
                _found = device;
            } else if (device != 0) {
                closeOutsideLock(lock, device);
            }
        } else {
            const bool wasLooking = _isLooking;
            // Compares with the state before the wait. Testing the flag alone would end each wait
            // at once during a search, and the loop would spin until the next try.
            const auto hasNews = [&] { return !_closing.empty() || _isLooking != wasLooking; };
            if (wasLooking) {
                _wake.wait_until(lock, a_stop, _nextTry, hasNews);
            } else {
                _wake.wait(lock, a_stop, hasNews);
            }
        }
    }
    if (_found != 0) {
        _closing.push_back(std::exchange(_found, 0));
    }
    for (const SDL_AudioDeviceID device : std::exchange(_closing, {})) {
        closeOutsideLock(lock, device);
    }
    // SDL frees what it keeps for a thread, such as its error message, only for its own threads.
    SDL_TLSCleanup();
}

void AudioDeviceFinder::closeOutsideLock(std::unique_lock<std::mutex>& a_lock, SDL_AudioDeviceID a_device)
{
    // Needs the lock held and returns with it held, but what it guards may have changed in
    // between.
    a_lock.unlock();
    SDL_CloseAudioDevice(a_device);
    a_lock.lock();
}

} // namespace plinkett
