#pragma once

namespace plinkett {

struct Bitmap;
class Texture;

/// Where the pixels of textures live. A device that has lost them gets them back from `Texture::reload`.
class GraphicsDevice
{
public:
    virtual ~GraphicsDevice() = default;

    virtual void upload(const Texture& a_texture, const Bitmap& a_pixels) = 0;
    virtual void release(const Texture& a_texture) = 0;
};

} // namespace plinkett
