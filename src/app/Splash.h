#pragma once

#include "engine/display/Container.h"
#include "engine/texture/SubTexture.h"
#include "engine/texture/Texture.h"

namespace plinkett {

/// The launch image, which is compiled into the application. Its pixels go with it.
class Splash : public Container
{
public:
    explicit Splash(GraphicsDevice& a_device);

    /// Fits it inside a screen of that size, centred.
    void update(Point a_screenSize);

private:
    Texture _texture;
    SubTexture _picture;
};

} // namespace plinkett
