#pragma once

#include "engine/core/Bytes.h"

#include <cstdint>
#include <memory>
#include <span>

struct mpg123_handle_struct;

namespace plinkett {

// All sound is 16-bit stereo at one rate. A "sample frame" is one left and one right sample.
using Sample = std::int16_t;
constexpr int SAMPLE_RATE = 44100;
constexpr std::size_t AUDIO_CHANNELS = 2;

/// Decodes MP3 data that outlives it, without the encoder's padding at either end.
class Mp3Decoder
{
public:
    /// Throws `AssetError`.
    explicit Mp3Decoder(ByteView a_data);
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    /// Walks the whole file and counts its sample frames. Throws `AssetError` if it is cut short.
    std::size_t measure();
    /// Gives the number of samples written, which is less than asked for only at the end.
    std::size_t read(std::span<Sample> a_samples);
    void rewind();
    /// To a sample frame of the whole.
    void seek(std::size_t a_frame);

private:
    ByteView _data;
    std::size_t _readPosition = 0;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _handle;
};

} // namespace plinkett
