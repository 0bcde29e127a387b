/*
 * Makes display objects from atlas frames and text styles. Pictures and clips go through
 * `findAtlas`, which turns a missing atlas into an error, and the centred variants finish in
 * `centeredAt`. Nothing is added to the display here; the caller gets the object and puts it into
 * a container.
 */
#include "frame/assets/Pictures.h"

#include "engine/core/AssetError.h"
#include "frame/GameSettings.h"
#include "frame/assets/TextureManager.h"

namespace plinkett {

namespace {

// The pivot moves to the middle first, so `a_center` is where the middle lands and not the top
// left corner.
template <class Object>
std::shared_ptr<Object> centeredAt(Point a_center, std::shared_ptr<Object> a_object)
{
    a_object->centerPivot();
    a_object->setPosition(a_center);
    return a_object;
}

} // namespace

const TextureAtlas& findAtlas(std::string_view a_sheet)
{
    const TextureAtlas* sheet = TextureManager::getSheet(a_sheet);
    if (sheet == nullptr) {
        throw AssetError("the atlas \"" + std::string(a_sheet) + "\" is not loaded");
    }
    return *sheet;
}

const SubTexture& findPicture(std::string_view a_name, std::string_view a_sheet)
{
    return findAtlas(a_sheet).frame(a_name);
}

std::shared_ptr<Image> makeImage(std::string_view a_name, Point a_topLeft, std::string_view a_sheet)
{
    auto image = std::make_shared<Image>(findPicture(a_name, a_sheet));
    image->setPosition(a_topLeft);
    return image;
}

std::shared_ptr<Image> makeCenteredImage(std::string_view a_name, Point a_center, std::string_view a_sheet)
{
    // The empty position is a placeholder that `centeredAt` replaces.
    return centeredAt(a_center, makeImage(a_name, {}, a_sheet));
}

std::shared_ptr<Clip> makeClip(std::string_view a_prefix, std::string_view a_sheet, double a_framesPerSecond)
{
    // Stands at the origin until the caller moves it.
    return centeredAt({}, std::make_shared<Clip>(findAtlas(a_sheet).frames(a_prefix), a_framesPerSecond));
}

std::shared_ptr<Clip> makeStates(std::initializer_list<std::string_view> a_names, Point a_center)
{
    FrameList frames;
    for (const std::string_view name : a_names) {
        // The clip gets pointers into the atlas, so the atlas has to outlive it. The states keep
        // the order of `a_names`.
        frames.push_back(&findPicture(name));
    }
    return centeredAt(a_center, std::make_shared<Clip>(std::move(frames)));
}

std::shared_ptr<TextField> makeText(const TextStyle& a_style, std::string_view a_text, Point a_topLeft, double a_scale)
{
    auto field = std::make_shared<TextField>(a_style, a_text);
    field->setPosition(a_topLeft);
    field->setScale(a_scale);
    return field;
}

std::shared_ptr<TextField> makeCenteredText(const TextStyle& a_style, std::string_view a_text, Point a_center,
                                            double a_scale)
{
    return centeredAt(a_center, makeText(a_style, a_text, {}, a_scale));
}

std::shared_ptr<Quad> makeDimmer(double a_alpha)
{
    auto quad = std::make_shared<Quad>(STAGE_WIDTH, STAGE_HEIGHT, BLACK);
    quad->setAlpha(a_alpha);
    return quad;
}

} // namespace plinkett
