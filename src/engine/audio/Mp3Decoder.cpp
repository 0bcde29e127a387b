/*
 * Lets mpg123 decode from memory through two callbacks that share `_readPosition`. The library
 * holds `this` as its reader handle, so the object must stay at one address. The constructor fixes
 * the output format and opens the data; `measure` then scans it, and `read` continues from the
 * current place.
 */
#include "engine/audio/Mp3Decoder.h"

#include "engine/core/AssetError.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace plinkett {

Mp3Decoder::Mp3Decoder(ByteView a_data) : _data(a_data), _handle(mpg123_new(nullptr, nullptr), mpg123_delete)
{
    const auto readBytes = [](void* a_self, void* a_buffer, std::size_t a_size) {
        auto& self = *static_cast<Mp3Decoder*>(a_self);
        const ByteView rest = self._data.subspan(self._readPosition);
        // At the end of the data the size is 0, which mpg123 takes as the end of the file.
        const std::size_t size = std::min(a_size, rest.size());
        std::copy_n(rest.begin(), size, static_cast<std::uint8_t*>(a_buffer));
        self._readPosition += size;
        return static_cast<ssize_t>(size);
    };
    const auto seek = [](void* a_self, off_t a_offset, int a_origin) -> off_t {
        auto& self = *static_cast<Mp3Decoder*>(a_self);
        const auto size = static_cast<off_t>(self._data.size());
        const auto current = static_cast<off_t>(self._readPosition);
        // From the end, an offset of -128 in 1000 bytes gives 872. A target outside the data is
        // refused and leaves the read position alone.
        const off_t position = a_offset + (a_origin == SEEK_END ? size : a_origin == SEEK_CUR ? current : 0);
        if (position < 0 || position > size) {
            return -1;
        }
        self._readPosition = static_cast<std::size_t>(position);
        return position;
    };

    mpg123_handle* handle = _handle.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_NO_RESYNC, 0);
    // All output formats are cleared and one is allowed, so `read` delivers the layout that the
    // mixer counts on.
    mpg123_format_none(handle);
    mpg123_format(handle, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(handle, readBytes, seek, nullptr);
    // Asking for the format makes mpg123 parse up to the first frame, so data without one fails
    // here and not during play.
    if (mpg123_open_handle(handle, this) != MPG123_OK ||
        mpg123_getformat(handle, nullptr, nullptr, nullptr) != MPG123_OK) {
        throw AssetError("not an MP3 sound");
    }
}

std::size_t Mp3Decoder::measure()
{
    // Before the scan this is what the encoder's header promises; after it, what is really there.
    const off_t promised = mpg123_length(_handle.get());
    const bool hasScanned = mpg123_scan(_handle.get()) == MPG123_OK;
    const off_t found = mpg123_length(_handle.get());
    // A promise of 44100 frames with 30000 found is refused, while finding more than promised is
    // accepted.
    if (!hasScanned || found <= 0 || found < promised) {
        throw AssetError("the MP3 sound is damaged or cut short");
    }
    return static_cast<std::size_t>(found);
}

std::size_t Mp3Decoder::read(std::span<Sample> a_samples)
{
    std::size_t count = 0;
    int status = MPG123_OK;
    // A new format is a notice and not a failure, so reading goes on. Bytes that arrive with the
    // final status are still counted.
    while (count < a_samples.size() && (status == MPG123_OK || status == MPG123_NEW_FORMAT)) {
        std::size_t bytes = 0;
        status = mpg123_read(_handle.get(), &a_samples[count], a_samples.subspan(count).size_bytes(), &bytes);
        count += bytes / sizeof(Sample);
    }
    return count;
}

void Mp3Decoder::rewind()
{
    seek(0);
}

void Mp3Decoder::seek(std::size_t a_frame)
{
    mpg123_seek(_handle.get(), static_cast<off_t>(a_frame), SEEK_SET);
}

} // namespace plinkett
