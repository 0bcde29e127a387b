/*
 * Draws SVG text into a Canvas through librsvg and cairo, at OVERSAMPLING samples per stage pixel
 * each way. useOnlyFontsIn changes fontconfig's current configuration for the whole process, so it
 * has to run before any text is rasterised.
 */
#include "art/svg/Rasteriser.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace plinkett::art {
namespace {

void throwIfSet(GError* a_error)
{
    if (a_error != nullptr) {
        // Frees the GError once its message has been copied into the exception.
        const std::unique_ptr<GError, decltype(&g_error_free)> error(a_error, g_error_free);
        throw std::runtime_error(error->message);
    }
}

} // namespace

void useOnlyFontsIn(const std::filesystem::path& a_folder)
{
    // A newly created configuration is empty, which keeps the system's fonts out.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    for (const auto& entry : std::filesystem::directory_iterator(a_folder)) {
        const auto* path = reinterpret_cast<const FcChar8*>(entry.path().c_str());
        if (entry.path().extension() == ".ttf" && FcConfigAppFontAddFile(config.get(), path) == FcFalse) {
            throw std::runtime_error("Cannot load " + entry.path().string());
        }
    }
    // Fontconfig takes its own reference here, so the local one may go.
    FcConfigSetCurrent(config.get());
}

Canvas rasterise(const std::string& a_svg, int a_width, int a_height)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(a_svg.data()), a_svg.size(), &error), g_object_unref);
    throwIfSet(error);

    Canvas canvas(a_width * OVERSAMPLING, a_height * OVERSAMPLING);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.width(), canvas.height()), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(context.get(), OVERSAMPLING, OVERSAMPLING);
    RsvgRectangle viewport{};
    // The viewport is the document's own size, not the requested one. A 200 wide request on a 300
    // wide document therefore cuts off the right 100 instead of shrinking the drawing.
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height);
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    throwIfSet(error);

    // Cairo may hold back drawing until the flush, so it precedes reading the pixels.
    cairo_surface_flush(surface.get());
    const unsigned char* rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    canvas.forEach([&](int a_x, int a_y) {
        // The stride is in bytes, so it is added before the cast.
        const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(rows + a_y * stride)[a_x];
        canvas.at(a_x, a_y) = Paint::opaque(argb);
        // Set after the colour, as the line before overwrites the whole Paint. A top byte of 128
        // gives about 0.5.
        canvas.at(a_x, a_y).a = (argb >> 24) / 255.F;
    });
    return canvas;
}

} // namespace plinkett::art
