/*
 * Measures an MP3 once, then keeps either its bytes or its samples.
 */
#include "engine/audio/Sound.h"

#include "engine/core/AssetError.h"

namespace plinkett {

namespace {

constexpr std::size_t LONGEST_DECODED_SECONDS = 10;

} // namespace

Sound::Sound(Bytes a_mp3)
{
    Mp3Decoder decoder(a_mp3);
    _sampleCount = decoder.measure() * AUDIO_CHANNELS;
    // The limit is 10 * 44100 * 2 = 882000 samples. Above it `_samples` stays empty, which marks
    // the sound as streamed.
    if (_sampleCount > LONGEST_DECODED_SECONDS * SAMPLE_RATE * AUDIO_CHANNELS) {
        _mp3 = std::move(a_mp3);
        return;
    }
    _samples.resize(_sampleCount);
    if (decoder.read(_samples) != _sampleCount) {
        throw AssetError("the MP3 sound cannot be decoded to its end");
    }
}

} // namespace plinkett
