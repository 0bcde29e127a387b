/*
 * Sums the playing channels block by block into 16-bit output. `play` adds a channel, `mix` or
 * `skip` moves it along and flags its end, and `dispatchEvents` later removes what is over and
 * reports it. The mutex guards the channels and the volume, and signals are emitted after it is
 * released, so handlers can call back into the mixer.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plinkett {

namespace {

constexpr std::size_t USUAL_CHANNELS = 64;

Sample saturate(float a_value)
{
    using Limits = std::numeric_limits<Sample>;
    // Two samples of 20000 add up to 40000, which becomes 32767. The clamp must precede the cast,
    // since converting a float outside the range is undefined.
    return static_cast<Sample>(std::clamp<float>(a_value, Limits::min(), Limits::max()));
}

} // namespace

Mixer::Mixer()
{
    _channels.reserve(USUAL_CHANNELS);
    _endedChannels.reserve(USUAL_CHANNELS);
}

ChannelId Mixer::play(std::shared_ptr<const Sound> a_sound, const Playback& a_playback)
{
    const ChannelId id = ++_lastId;
    // Opened before the lock is taken, so `mix` need not wait while an MP3 is being parsed.
    std::unique_ptr<Mp3Decoder> stream = a_sound->isStreamed() ? openStream(*a_sound) : nullptr;
    {
        const std::scoped_lock lock(_mutex);
        _channels.push_back({id, std::move(a_sound), std::move(stream), a_playback});
    }
    started.emit(a_playback);
    return id;
}

std::unique_ptr<Mp3Decoder> Mixer::openStream(const Sound& a_sound)
{
    // Taking the kept channel out also empties the slot. If it belongs to another sound, it is
    // released here and a new decoder is made.
    Channel stopped = std::exchange(_stoppedStream, {});
    if (stopped.sound.get() != &a_sound) {
        return std::make_unique<Mp3Decoder>(a_sound.mp3());
    }
    stopped.stream->rewind();
    return std::move(stopped.stream);
}

void Mixer::setGain(ChannelId a_channel, double a_gain)
{
    const std::scoped_lock lock(_mutex);
    if (const auto channel = std::ranges::find(_channels, a_channel, &Channel::id); channel != _channels.end()) {
        channel->playback.gain = a_gain;
    }
}

void Mixer::stop(ChannelId a_channel)
{
    const std::scoped_lock lock(_mutex);
    if (const auto channel = std::ranges::find(_channels, a_channel, &Channel::id); channel != _channels.end()) {
        if (channel->stream) {
            // The whole channel is kept, because its `sound` owns the bytes that the decoder
            // reads.
            _stoppedStream = std::move(*channel);
        }
        _channels.erase(channel);
    }
}

void Mixer::stopAll()
{
    const std::scoped_lock lock(_mutex);
    _channels.clear();
    _stoppedStream = {};
}

std::vector<Mixer::Playback> Mixer::playing() const
{
    const std::scoped_lock lock(_mutex);
    std::vector<Playback> playbacks;
    for (const Channel& channel : _channels) {
        if (!channel.isOver()) {
            playbacks.push_back(channel.playback);
        }
    }
    return playbacks;
}

double Mixer::volume() const
{
    const std::scoped_lock lock(_mutex);
    return _volume;
}

void Mixer::setVolume(double a_volume)
{
    const std::scoped_lock lock(_mutex);
    _volume = a_volume;
}

void Mixer::mix(std::span<Sample> a_output)
{
    const std::scoped_lock lock(_mutex);
    while (!a_output.empty()) {
        std::array<float, BLOCK_SAMPLES> block{};
        const std::span<float> sum = std::span(block).first(std::min(BLOCK_SAMPLES, a_output.size()));
        for (Channel& channel : _channels) {
            mixChannel(channel, sum);
        }
        std::ranges::transform(sum, a_output.begin(), saturate);
        a_output = a_output.subspan(sum.size());
    }
}

void Mixer::mixChannel(Channel& a_channel, std::span<float> a_sum)
{
    const auto wantedGain = static_cast<float>(a_channel.playback.gain * _volume);
    float gain = std::exchange(a_channel.heardGain, wantedGain).value_or(wantedGain);
    // Spreads a change of gain evenly over the block: from 1 to 0.5 over 512 samples is about
    // -0.001 each. A new channel has no heard gain and starts at the wanted one. `mix` never
    // passes an empty block, so the size is not zero.
    const float gainStep = (wantedGain - gain) / static_cast<float>(a_sum.size());
    if (std::exchange(a_channel.isStreamBehind, false)) {
        a_channel.stream->seek(a_channel.position / AUDIO_CHANNELS);
    }

    // A looping sound wraps inside the block: with 100 samples left of it and 512 wanted, 100 come
    // from its end and the rest from its start.
    while (!a_sum.empty() && !a_channel.isOver()) {
        const std::size_t count = std::min(a_sum.size(), a_channel.sound->sampleCount() - a_channel.position);
        std::span<const Sample> source = _streamed;
        if (a_channel.stream) {
            const std::size_t decoded = a_channel.stream->read(std::span(_streamed).first(count));
            // The buffer is shared by all channels, so what a short read leaves unfilled must be
            // silenced or older samples would be heard.
            std::ranges::fill(std::span(_streamed).subspan(decoded), 0);
        } else {
            source = a_channel.sound->samples().subspan(a_channel.position);
        }
        for (std::size_t i = 0; i < count; ++i, gain += gainStep) {
            a_sum[i] += static_cast<float>(source[i]) * gain;
        }
        a_sum = a_sum.subspan(count);
        a_channel.moveOn(count);
    }
}

void Mixer::skip(double a_seconds)
{
    const std::scoped_lock lock(_mutex);
    for (Channel& channel : _channels) {
        if (!channel.isOver()) {
            // Rounding whole frames before doubling keeps left and right in step: 1/60 s is 735
            // frames, or 1470 samples.
            channel.moveOn(static_cast<std::size_t>(std::lround(a_seconds * SAMPLE_RATE)) * AUDIO_CHANNELS);
            channel.isStreamBehind = channel.stream != nullptr;
        }
    }
}

void Mixer::dispatchEvents()
{
    _endedChannels.clear();
    {
        const std::scoped_lock lock(_mutex);
        for (Channel& channel : _channels) {
            // Ends are collected before the erase below, which would take their ids away. Several
            // loops between two calls give a single event.
            if (std::exchange(channel.hasReachedEnd, false)) {
                _endedChannels.push_back(channel.id);
            }
        }
        std::erase_if(_channels, [](const Channel& a_channel) { return a_channel.isOver(); });
    }
    for (const ChannelId channel : _endedChannels) {
        ended.emit(channel);
    }
}

void Mixer::Channel::moveOn(std::size_t a_samples)
{
    const std::size_t length = sound->sampleCount();
    position += a_samples;
    if (position < length) {
        return;
    }
    hasReachedEnd = true;
    // A skip can pass several loops, hence the remainder: 250 in a length of 100 lands on 50.
    // Otherwise the position stops exactly at the length, which `isOver` compares for equality.
    position = playback.isLooping ? position % length : length;
    if (playback.isLooping && stream) {
        stream->rewind();
    }
}

} // namespace plinkett
