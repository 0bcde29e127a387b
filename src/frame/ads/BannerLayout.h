#pragma once

#include "engine/core/Geometry.h"
#include "platform/PlatformName.h"

namespace plinkett {

/// Where the banner goes on a given screen, in the units that the platform's banner service expects.
class BannerLayout
{
public:
    BannerLayout(PlatformName a_platform, Point a_screenSize, const Rect& a_viewport);

    int bannerType() const;
    Rect atCreation() const;
    Rect top() const;
    Rect bottom() const;
    Rect topRight() const;

private:
    enum class Device { Android, IosTablet, IosPhone };

    double topY() const;
    double rightX() const;
    Rect placeAt(double a_x, double a_y) const;

    Point _screen;
    Device _device = Device::Android;
    double _pointsPerPixel = 1;
    Point _border; ///< Of the letterbox.
};

} // namespace plinkett
