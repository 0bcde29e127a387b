#pragma once

#include "engine/texture/Bitmap.h"
#include "engine/texture/GraphicsDevice.h"

#include <functional>

namespace plinkett {

/// Pixels on the graphics device. It keeps no copy of them, only the way to read them again.
class Texture
{
public:
    using Source = std::function<Bitmap()>;

    Texture(GraphicsDevice& a_device, const Bitmap& a_pixels, Source a_source)
        : _device(a_device), _source(std::move(a_source)), _width(a_pixels.width), _height(a_pixels.height)
    {
        _device.upload(*this, a_pixels);
    }

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() { _device.release(*this); }

    int width() const { return _width; }
    int height() const { return _height; }
    Bitmap reload() const { return _source(); }

private:
    GraphicsDevice& _device;
    Source _source;
    int _width;
    int _height;
};

} // namespace plinkett
