#include "desktop/SdlRenderer.h"

#include "engine/texture/SubTexture.h"

#include <gtest/gtest.h>

namespace plinkett {

namespace {

TEST(SdlRendererTest, ReadsATextureAgainOnlyAfterTheDeviceWasLost)
{
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device(SDL_CreateSoftwareRenderer(surface.get()),
                                                                        SDL_DestroyRenderer);
    SdlRenderer renderer(*device);
    const Bitmap orange{1, 1, {0xFF, 0x80, 0x00, 0xFF}};
    int reloads = 0;
    const Texture texture(renderer, orange, [&] {
        ++reloads;
        return Bitmap(orange);
    });
    DrawList list;
    list.addPicture({"dot", &texture, {0, 0, 1, 1}, {}, {1, 1}}, {}, WHITE, {{.a = 2, .d = 2}, 1, {0, 0, 2, 2}});
    const auto drawnColor = [&] {
        renderer.draw(list);
        SDL_RenderFlush(device.get());
        return *static_cast<const Uint32*>(surface->pixels);
    };

    EXPECT_EQ(drawnColor(), 0xFFFF8000);
    EXPECT_EQ(reloads, 0);
    renderer.dropTextures();
    EXPECT_EQ(drawnColor(), 0xFFFF8000);
    EXPECT_EQ(drawnColor(), 0xFFFF8000);
    EXPECT_EQ(reloads, 1);
}

} // namespace

} // namespace plinkett
