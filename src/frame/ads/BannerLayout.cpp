/*
 * Turns a platform, a screen size in pixels and the game's viewport into banner positions. The
 * constructor settles the device class, the points per pixel and the letterbox border; the methods
 * for the top, bottom and top right combine these with fixed distances and end in `placeAt`.
 * Nothing changes after construction.
 */
#include "frame/ads/BannerLayout.h"

#include <cmath>

namespace plinkett {

namespace {

// The iOS devices are told apart by their width in pixels.
constexpr double SMALL_PHONE = 480;
constexpr double TABLET = 1024;
constexpr double RETINA_TABLET = 2048;

constexpr Point ANDROID_BANNER{480, 75};
constexpr Rect ANDROID_FIRST_PLACE{0, 0, 320, 50};
constexpr double TABLET_BANNER_WIDTH = 768;
constexpr double PHONE_BANNER_WIDTH = 320;
constexpr int TABLET_BANNER_TYPE = 3;
constexpr double MARGIN = 10;

constexpr double ANDROID_BOTTOM_RISE = 132;
constexpr double TABLET_BOTTOM_Y = 460;
constexpr double TABLET_BOTTOM_POINTS = 36;
constexpr double RETINA_TABLET_BOTTOM_DROP = 15;
constexpr double PHONE_BOTTOM_RISE = 174;
constexpr double SMALL_PHONE_BOTTOM_DROP = 88;
constexpr double SMALL_PHONE_TOP_RISE = 3;

} // namespace

BannerLayout::BannerLayout(PlatformName a_platform, Point a_screenSize, const Rect& a_viewport) : _screen(a_screenSize)
{
    // Other platforms, the desktop included, keep the defaults: the Android layout at 1 point per
    // pixel.
    if (a_platform == PlatformName::Ios) {
        _device = _screen.x == TABLET || _screen.x == RETINA_TABLET ? Device::IosTablet : Device::IosPhone;
        // Widths of 1024 and 480 count 1 point per pixel, other iOS widths 0.5, so a 2048 tablet
        // is also 1024 points wide.
        _pointsPerPixel = _screen.x == TABLET || _screen.x == SMALL_PHONE ? 1 : 0.5;
    }
    // Half the unused space goes to either side, rounded up: 1136 pixels around a viewport of 1066
    // at 0.5 give 17.5, so 18. The scale has to be settled before this.
    _border = {std::ceil((_screen.x - a_viewport.width) / 2 * _pointsPerPixel),
               std::ceil((_screen.y - a_viewport.height) / 2 * _pointsPerPixel)};
}

int BannerLayout::bannerType() const
{
    return _device == Device::IosTablet ? TABLET_BANNER_TYPE : 0;
}

Rect BannerLayout::atCreation() const
{
    return _device == Device::Android ? ANDROID_FIRST_PLACE : Rect{};
}

Rect BannerLayout::top() const
{
    const double middle = _screen.x / 2 * _pointsPerPixel;
    if (_device == Device::Android) {
        return placeAt(middle - ANDROID_BANNER.x / 2, 0);
    }
    return placeAt(middle - (_device == Device::IosTablet ? TABLET_BANNER_WIDTH : PHONE_BANNER_WIDTH) / 2, topY());
}

Rect BannerLayout::bottom() const
{
    if (_device == Device::Android) {
        return placeAt(rightX(), _screen.y - _border.y - ANDROID_BOTTOM_RISE);
    }
    if (_device == Device::IosTablet) {
        const double drop = _screen.x == RETINA_TABLET ? RETINA_TABLET_BOTTOM_DROP : 0;
        // Leaving out the border, a width of 1024 gives 460 + 36 = 496 and 2048 gives 460 + 18 +
        // 15 = 493.
        return placeAt(rightX(), TABLET_BOTTOM_Y + TABLET_BOTTOM_POINTS * _pointsPerPixel + _border.y + drop);
    }
    const double drop = _screen.x == SMALL_PHONE ? SMALL_PHONE_BOTTOM_DROP : 0;
    // Leaving out the border, 480 x 320 gives 146 + 88 = 234, and 960 x 640 gives 466 / 2 = 233.
    return placeAt(rightX(), (_screen.y - PHONE_BOTTOM_RISE) * _pointsPerPixel - _border.y + drop);
}

Rect BannerLayout::topRight() const
{
    return placeAt(rightX(), topY());
}

double BannerLayout::topY() const
{
    const double margin = MARGIN * _pointsPerPixel;
    return _device == Device::IosTablet ? _border.y + margin
                                        : margin - (_screen.x == SMALL_PHONE ? SMALL_PHONE_TOP_RISE : 0);
}

double BannerLayout::rightX() const
{
    const double right = _screen.x * _pointsPerPixel;
    if (_device == Device::Android) {
        return right - ANDROID_BANNER.x - MARGIN - _border.x;
    }
    // A 2048 tablet gets 1024 - 768 - 10 = 246, a 960 phone 480 - 320 - 5 = 155; unlike Android,
    // neither subtracts the border.
    return _device == Device::IosTablet ? right - TABLET_BANNER_WIDTH - MARGIN
                                        : right - PHONE_BANNER_WIDTH - MARGIN * _pointsPerPixel;
}

Rect BannerLayout::placeAt(double a_x, double a_y) const
{
    const Point size = _device == Device::Android ? ANDROID_BANNER : Point{};
    return {a_x, a_y, size.x, size.y};
}

} // namespace plinkett
