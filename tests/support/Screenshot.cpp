#include "support/Screenshot.h"

#include "desktop/SdlRenderer.h"

#include <png.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

/// The leak check misjudges the thread-local storage of a graphics driver that has been unloaded, and may crash on it.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace plinkett {

Bitmap renderOffscreen(const DrawList& a_list, Point a_size)
{
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver keeps memory beyond its own unloading, which is none of the game's doing.
    const __lsan::ScopedDisabler ignoreDriverLeaks;
#endif
    Bitmap bitmap{static_cast<int>(a_size.x), static_cast<int>(a_size.y)};
    const int pitch = bitmap.width * Bitmap::BYTES_PER_PIXEL;
    bitmap.pixels.resize(static_cast<std::size_t>(pitch) * bitmap.height);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_VideoInit("offscreen") != 0 ||
        SDL_CreateWindowAndRenderer(bitmap.width, bitmap.height, SDL_WINDOW_OPENGL, &window, &renderer) != 0) {
        throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
    }
    {
        SdlRenderer device(*renderer);
        device.draw(a_list);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
    return bitmap;
}

void writePng(const Bitmap& a_bitmap, const std::filesystem::path& a_path)
{
    std::filesystem::create_directories(a_path.parent_path());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(a_bitmap.width),
                    .height = static_cast<png_uint_32>(a_bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    if (png_image_write_to_file(&image, a_path.c_str(), 0, a_bitmap.pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write " + a_path.string() + ": " + image.message);
    }
}

} // namespace plinkett
