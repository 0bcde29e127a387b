#pragma once

#include "engine/audio/Mp3Decoder.h"

#include <vector>

namespace plinkett {

/// A loaded MP3 file. A short one is held decoded; music is held as it is, and decoded while it plays.
class Sound
{
public:
    /// Throws `AssetError`.
    explicit Sound(Bytes a_mp3);

    std::size_t sampleCount() const { return _sampleCount; }
    bool isStreamed() const { return _samples.empty(); }
    /// Empty unless streamed.
    ByteView mp3() const { return _mp3; }
    /// Empty if streamed.
    std::span<const Sample> samples() const { return _samples; }

private:
    Bytes _mp3;
    std::vector<Sample> _samples;
    std::size_t _sampleCount = 0;
};

} // namespace plinkett
