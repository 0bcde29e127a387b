/*
 * Plays a sound through the mixer and follows one channel by its id, where 0 means none. The
 * mixer's `ended` signal reports every channel, so each `Audio` picks out its own.
 */
#include "frame/sound/Audio.h"

namespace plinkett {

Audio::Audio(Mixer& a_mixer, std::string a_name, std::shared_ptr<const Sound> a_sound, double a_startVolume)
    : _mixer(a_mixer),
      _name(std::move(a_name)),
      _sound(std::move(a_sound)),
      _startVolume(a_startVolume),
      _channelEnds(a_mixer.ended.listen([this](ChannelId a_channel) { onChannelEnded(a_channel); }))
{}

void Audio::play()
{
    // A loop never ends by itself, so the handle kept is the loop's, and this play ends by itself.
    if (_doLoop && isPlaying()) {
        _mixer.play(_sound, {_name, _startVolume * _volume, false});
        return;
    }
    startChannel(false);
}

void Audio::loop(bool a_resetVolume)
{
    stop();
    if (a_resetVolume) {
        _volume = 1;
    }
    startChannel(true);
}

void Audio::stop()
{
    // The id is cleared before the mixer is called, so an end reported during the stop no longer
    // matches.
    _mixer.stop(std::exchange(_channel, 0));
}

void Audio::setVolumeFactor(double a_volume)
{
    _volume = a_volume;
    // A start volume of 0.5 with a factor of 0.4 gives a gain of 0.2.
    _mixer.setGain(_channel, _startVolume * _volume);
}

void Audio::startChannel(bool a_doLoop)
{
    _doLoop = a_doLoop;
    _channel = _mixer.play(_sound, {_name, _startVolume * _volume, a_doLoop});
}

void Audio::onChannelEnded(ChannelId a_channel)
{
    // An earlier, overlapping play may end first and must not clear the id of the latest.
    if (a_channel != _channel) {
        return;
    }
    if (_doLoop) {
        onLooped();
    } else {
        _channel = 0;
    }
}

} // namespace plinkett
