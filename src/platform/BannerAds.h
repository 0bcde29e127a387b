#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"

#include <string_view>

namespace plinkett {

enum class BannerEvent { Received, Clicked, Dismissed, Error };

/// The banner service. Places are in device pixels; a size of 0 leaves the size to the service.
class BannerAds
{
public:
    Signal<BannerEvent> events;

    virtual ~BannerAds() = default;

    virtual void configure(std::string_view a_unitId, bool a_isReleaseMode) = 0;
    virtual void create(int a_bannerType, const Rect& a_place) = 0;
    /// Has no effect while the banner is shown, or when there is none.
    virtual void show(const Rect& a_place) = 0;
    virtual void hide() = 0;
    virtual void remove() = 0;
};

} // namespace plinkett
