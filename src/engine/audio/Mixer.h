#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Signal.h"

#include <array>
#include <mutex>
#include <optional>
#include <string_view>

namespace plinkett {

/// 0 is no channel. An id is never used again, so one that has ended is safe to pass.
using ChannelId = std::uint64_t;

/// Mixes the playing sounds. `mix` may be called from the audio device's thread; all else is the game's.
class Mixer
{
public:
    struct Playback
    {
        std::string_view label; ///< For diagnostics; must outlive the channel.
        double gain = 1;        ///< May be above 1; the sum saturates.
        bool isLooping = false;
    };

    Signal<const Playback&> started;
    /// From `dispatchEvents`, for each channel that has reached its end. A looping one has gone on without a gap.
    Signal<ChannelId> ended;

    Mixer();

    ChannelId play(std::shared_ptr<const Sound> a_sound, const Playback& a_playback);
    void setGain(ChannelId a_channel, double a_gain);
    void stop(ChannelId a_channel);
    void stopAll();
    std::vector<Playback> playing() const;

    double volume() const;
    void setVolume(double a_volume);

    void mix(std::span<Sample> a_output);
    /// Lets time pass unheard: what stands in for `mix` where there is no audio device.
    void skip(double a_seconds);
    void dispatchEvents();

private:
    static constexpr std::size_t BLOCK_SAMPLES = 512;

    struct Channel
    {
        ChannelId id;
        std::shared_ptr<const Sound> sound;
        std::unique_ptr<Mp3Decoder> stream;
        Playback playback;
        std::optional<float> heardGain; ///< Follows the wanted gain over one block, as a jump would click.
        std::size_t position = 0;
        bool hasReachedEnd = false;
        /// Skipping moves the position only, as decoding what nobody hears would cost as much as playing it.
        bool isStreamBehind = false;

        bool isOver() const { return position == sound->sampleCount(); }
        void moveOn(std::size_t a_samples);
    };

    std::unique_ptr<Mp3Decoder> openStream(const Sound& a_sound);
    void mixChannel(Channel& a_channel, std::span<float> a_sum);

    mutable std::mutex _mutex;
    std::vector<Channel> _channels;
    /// Kept for its decoder, so that music which is cut and started again in mid-play allocates nothing.
    Channel _stoppedStream{};
    std::vector<ChannelId> _endedChannels;
    std::array<Sample, BLOCK_SAMPLES> _streamed{};
    ChannelId _lastId = 0;
    double _volume = 1;
};

} // namespace plinkett
