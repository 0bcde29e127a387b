#pragma once

#include "desktop/QuadPainter.h"
#include "engine/display/DrawList.h"
#include "engine/texture/Texture.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace plinkett {

/// Draws draw lists with an SDL renderer that outlives it. A texture that it does not have is read again.
///
/// SDL's software renderer scales and blends each picture in passes of its own, and is far from keeping up with a large
/// window. On it, the quads are painted here instead, on a few threads, and SDL only copies the finished picture.
class SdlRenderer : public GraphicsDevice
{
public:
    explicit SdlRenderer(SDL_Renderer& a_renderer);

    void upload(const Texture& a_texture, const Bitmap& a_pixels) override;
    void release(const Texture& a_texture) override;
    /// After the device was lost.
    void dropTextures();

    /// Clears to black and draws; the caller presents.
    void draw(const DrawList& a_list);

private:
    using TextureHandle = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    using Quads = std::span<const DrawList::Vertex>;

    SDL_Texture* find(const Texture* a_texture);
    const QuadPainter::Picture* findPicture(const Texture* a_texture);
    void growIndices(std::size_t a_quadCount);
    void drawQuads(SDL_Texture* a_texture, Quads a_quads);
    void paint(const DrawList& a_list);
    /// As large as the viewport, in the format of what the renderer draws on.
    SDL_Texture& frameFor(const SDL_Rect& a_viewport);

    SDL_Renderer& _renderer;
    std::map<const Texture*, TextureHandle> _textures;
    std::vector<int> _indices;

    /// Only on the software renderer.
    std::unique_ptr<QuadPainter> _painter;
    std::map<const Texture*, QuadPainter::Picture> _pictures;
    std::vector<const QuadPainter::Picture*> _batchPictures;
    TextureHandle _frame{nullptr, SDL_DestroyTexture};
};

} // namespace plinkett
