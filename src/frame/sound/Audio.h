#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/Lifetime.h"

#include <string>

namespace plinkett {

/// One sound effect. It may sound on several channels at once, but keeps hold of only one: the latest, or the loop
/// while it loops.
class Audio
{
public:
    Audio(Mixer& a_mixer, std::string a_name, std::shared_ptr<const Sound> a_sound, double a_startVolume);
    virtual ~Audio() = default;

    void play();
    void loop(bool a_resetVolume = true);
    void stop();
    bool isPlaying() const { return _channel != 0; }

    /// The factor, 0 to 1, on the start volume. It stays where a fade leaves it.
    double volume() const { return _volume; }
    void setVolumeFactor(double a_volume);

    /// The owner for a tween of the volume.
    const Lifetime& lifetime() const { return _lifetime; }

protected:
    virtual void onLooped() {}

private:
    void startChannel(bool a_doLoop);
    void onChannelEnded(ChannelId a_channel);

    Mixer& _mixer;
    std::string _name;
    std::shared_ptr<const Sound> _sound;
    double _startVolume;
    double _volume = 1;
    bool _doLoop = false;
    ChannelId _channel = 0;
    Subscription _channelEnds;
    Lifetime _lifetime;
};

/// A piece of music: each round of its loop starts at full volume.
class MusicClip : public Audio
{
public:
    using Audio::Audio;

protected:
    void onLooped() override { setVolumeFactor(1); }
};

} // namespace plinkett
