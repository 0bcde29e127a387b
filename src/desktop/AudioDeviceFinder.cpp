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
    for (const SDL_AudioDeviceID device : {_lost, _found}) {
        if (device != 0) {
            SDL_CloseAudioDevice(device);
        }
    }
}

void AudioDeviceFinder::look(SDL_AudioDeviceID a_lost, bool a_isAtOnce)
{
    {
        const std::scoped_lock lock(_mutex);
        if (a_lost != 0) {
            _lost = a_lost;
        }
        if (!std::exchange(_isLooking, true)) {
            _nextTry = Clock::now() + (a_isAtOnce ? Clock::duration::zero() : _interval);
        }
    }
    _wake.notify_one();
}

void AudioDeviceFinder::stopLooking()
{
    const std::scoped_lock lock(_mutex);
    _isLooking = false;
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
        _lost = std::exchange(_found, 0);
        _isLooking = true;
        _nextTry = Clock::now() + _interval;
    }
    _wake.notify_one();
    return true;
}

void AudioDeviceFinder::run(const std::stop_token& a_stop)
{
    std::unique_lock lock(_mutex);
    while (!a_stop.stop_requested()) {
        if (_lost != 0) {
            closeOutsideLock(lock, std::exchange(_lost, 0));
        } else if (_isLooking && Clock::now() >= _nextTry) {
            lock.unlock();
            const SDL_AudioDeviceID device = _open();
            lock.lock();
            _nextTry = Clock::now() + _interval;
            if (device != 0 && std::exchange(_isLooking, false)) {
                _found = device;
            } else if (device != 0) {
                closeOutsideLock(lock, device);
            }
        } else {
            const bool wasLooking = _isLooking;
            const auto hasNews = [&] { return _lost != 0 || _isLooking != wasLooking; };
            if (wasLooking) {
                _wake.wait_until(lock, a_stop, _nextTry, hasNews);
            } else {
                _wake.wait(lock, a_stop, hasNews);
            }
        }
    }
    // SDL frees what it keeps for a thread, such as its error message, only for its own threads.
    SDL_TLSCleanup();
}

void AudioDeviceFinder::closeOutsideLock(std::unique_lock<std::mutex>& a_lock, SDL_AudioDeviceID a_device)
{
    a_lock.unlock();
    SDL_CloseAudioDevice(a_device);
    a_lock.lock();
}

} // namespace plinkett
