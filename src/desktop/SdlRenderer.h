#pragma once

#include "engine/display/DrawList.h"
#include "engine/texture/Texture.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace plinkett {

/// Draws draw lists with an SDL renderer that outlives it. A texture that it does not have is read again.
class SdlRenderer : public GraphicsDevice
{
public:
    explicit SdlRenderer(SDL_Renderer& a_renderer);

    void upload(const Texture& a_texture, const Bitmap& a_pixels) override;
    void release(const Texture& a_texture) override { _textures.erase(&a_texture); }
    /// After the device was lost.
    void dropTextures() { _textures.clear(); }

    /// Clears to black and draws; the caller presents.
    void draw(const DrawList& a_list);

private:
    using TextureHandle = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    using Quads = std::span<const DrawList::Vertex>;

    SDL_Texture* find(const Texture* a_texture);
    void growIndices(std::size_t a_quadCount);
    void drawQuads(SDL_Texture* a_texture, Quads a_quads);
    void drawInSoftware(const Texture* a_texture, Quads a_quads);
    void addPieces(const Texture& a_texture, Quads a_quad, int a_piecesAcross);

    SDL_Renderer& _renderer;
    const bool _isSoftware;
    std::map<const Texture*, TextureHandle> _textures;
    std::vector<int> _indices;
    std::vector<DrawList::Vertex> _softwareQuads;
};

} // namespace plinkett
