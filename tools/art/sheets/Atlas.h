#pragma once

#include "art/image/Bitmap.h"

#include <string>
#include <vector>

namespace plinkett::art {

/// Frames trimmed, padded with their edge colour and packed into the smallest texture found. Equal frames share a
/// place.
class Atlas
{
public:
    struct Entry
    {
        std::string name;
        Box place;   ///< In the texture.
        Box visible; ///< The same pixels, in the untrimmed frame.
        int fullWidth = 0;
        int fullHeight = 0;
    };

    explicit Atlas(const std::vector<Frame>& a_frames);

    /// Its sides are multiples of 4, as block compression needs.
    const Bitmap& texture() const { return _texture; }
    /// In the order of the frames.
    const std::vector<Entry>& entries() const { return _entries; }
    std::string frameList(const std::string& a_imageFile) const;

private:
    Bitmap _texture;
    std::vector<Entry> _entries;
};

} // namespace plinkett::art
