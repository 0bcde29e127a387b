/*
 * Decodes the compiled-in launch image and shows it as one centred picture. The decoder is handed
 * to the texture along with the first bitmap, so that the pixels can be produced again.
 */
#include "app/Splash.h"

#include "engine/display/Image.h"

namespace plinkett {

namespace {

Bitmap decodeLaunchImage()
{
    static constexpr std::uint8_t PNG[] = {
#include "app/launch.png.inc"
    };
    return decodePng(PNG);
}

} // namespace

Splash::Splash(GraphicsDevice& a_device) : _texture(a_device, decodeLaunchImage(), decodeLaunchImage)
{
    const Point size{static_cast<double>(_texture.width()), static_cast<double>(_texture.height())};
    _picture = {"launch", &_texture, {0, 0, size.x, size.y}, {}, size};
    add<Image>(_picture);
    setPivot(size * 0.5);
}

void Splash::update(Point a_screenSize)
{
    // The smaller ratio keeps the whole picture visible: 1000 by 500 on an 800 by 600 screen is
    // scaled by 0.8 to 800 by 400.
    setScale(std::min(a_screenSize.x / _picture.size.x, a_screenSize.y / _picture.size.y));
    setPosition(a_screenSize * 0.5);
}

} // namespace plinkett
