/*
 * Turns SVG files into named frames on several threads. The constructor loads the style sheet and
 * the shared parts once; draw lists the takes that the files ask for, sorts them by name and lets
 * the workers pull them one by one. For each take, shoot builds its own document, poses and
 * freezes it, rasterises it and applies the paper effects. The workers share only read-only data,
 * an atomic counter and a result vector in which each writes its own slots.
 */
#include "art/svg/Studio.h"

#include "art/Files.h"
#include "art/image/Crumple.h"
#include "art/rig/Rig.h"
#include "art/svg/Animation.h"
#include "art/svg/Rasteriser.h"
#include "art/svg/Xml.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>

namespace plinkett::art {
namespace {

namespace fs = std::filesystem;

/// Few, because an oversampled background takes half a gigabyte while it is being drawn.
constexpr int WORKERS = 4;
// Used where a picture has no data-fps.
constexpr double USUAL_FPS = 30;
constexpr std::size_t FRAME_DIGITS = 4;

/// One frame that a source file asks for.
struct Take
{
    fs::path file;
    std::string name;
    std::string styleClass;
    // Counted from 0, while the number in the name starts at 1.
    int frame = 0;
};

pugi::xml_document parse(const std::string& a_text, const fs::path& a_origin)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_string(a_text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::count(a_text.begin(), a_text.begin() + result.offset, '\n');
        throw std::runtime_error(a_origin.string() + ":" + std::to_string(line) + ": " + result.description());
    }
    return document;
}

std::vector<fs::path> findSvgFiles(const std::vector<fs::path>& a_sources)
{
    std::vector<fs::path> files;
    for (const fs::path& source : a_sources) {
        if (!fs::is_directory(source)) {
            // A file named directly is taken whatever its extension; the filter applies to folders
            // alone.
            files.push_back(source);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            if (entry.path().extension() == ".svg") {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

void addTakes(const fs::path& a_file, std::vector<Take>& a_takes)
{
    const pugi::xml_document document = parse(readFile(a_file), a_file);
    const pugi::xml_node root = document.document_element();
    const int frames = root.attribute("data-frames").as_int();
    const std::string stem = a_file.stem().string();
    for (const std::string& variant : split(root.attribute("data-variants").as_string(stem.c_str()), ' ')) {
        // "name.class": the class, with its dot, is the extension.
        const std::string name = fs::path(variant).stem().string();
        // For "bird.red" this is "red". For "bird" the start would be 5, past the end, where
        // substr throws, so it is held at 4 and the class is empty.
        const std::string styleClass = variant.substr(std::min(name.size() + 1, variant.size()));
        // Without data-frames the picture is a still and its name gets no number.
        if (frames == 0) {
            a_takes.push_back({a_file, name, styleClass});
        }
        for (int frame = 0; frame < frames; ++frame) {
            std::string number = std::to_string(frame + 1);
            // Frame 11 becomes "0012". The padding makes name order the same as frame order. The
            // subtraction is unsigned, so a number may not have more than four digits.
            number.insert(0, FRAME_DIGITS - number.size(), '0');
            a_takes.push_back({a_file, name + number, styleClass, frame});
        }
    }
}

/// Adds a copy of the drawing on either side, so that what leaves one edge comes in at the other.
void repeatSideways(pugi::xml_node a_root, int a_period)
{
    pugi::xml_node tile = a_root.append_child("g");
    setAttribute(tile, "id", "wholeTile");
    // The group was appended last, so moving the first child until the group itself comes first
    // gathers all the others in their order.
    while (a_root.first_child() != tile) {
        tile.append_move(a_root.first_child());
    }
    for (const int x : {-a_period, a_period}) {
        pugi::xml_node copy = a_root.append_child("use");
        setAttribute(copy, "href", "#wholeTile");
        setAttribute(copy, "x", std::to_string(x));
    }
}

Bitmap widen(const Bitmap& a_tile, int a_width)
{
    Bitmap strip(a_width, a_tile.height());
    // With a period of 200, column 450 repeats column 50. A picture that does not tile is already
    // a_width wide and is copied as it is.
    strip.forEach([&](int a_x, int a_y) { strip.at(a_x, a_y) = a_tile.at(a_x % a_tile.width(), a_y); });
    return strip;
}

Bitmap shoot(const Take& a_take, const std::string& a_style, const std::vector<std::string>& a_parts)
{
    // Parsed afresh for each take, since the steps below change the tree and other threads may be
    // working on the same file.
    const pugi::xml_document document = parse(readFile(a_take.file), a_take.file);
    pugi::xml_node root = document.document_element();
    const int width = root.attribute("width").as_int();
    const int height = root.attribute("height").as_int();
    const int period = root.attribute("data-tile").as_int();
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("the <svg> needs a width and a height");
    }

    if (!a_take.styleClass.empty()) {
        setAttribute(root, "class", a_take.styleClass);
    }
    if (period > 0) {
        // Done before the shared style and parts are added, so these stay outside the repeated
        // group.
        repeatSideways(root, period);
    }
    // The first rule loses and the first id wins, so a picture's own rules and ids override the shared ones.
    root.prepend_child("style").text() = a_style.c_str();
    for (const std::string& parts : a_parts) {
        root.append_child("defs").append_buffer(parts.data(), parts.size());
    }
    if (root.attribute("data-rigged").as_bool()) {
        applyPose(root, poseOf(a_take.styleClass, a_take.frame, root.attribute("data-frames").as_int(1)));
    }
    // Comes after the parts are in, so that animations inside them are frozen too. Frame 15 at 30
    // frames a second is 0.5 seconds.
    freeze(root, a_take.frame / root.attribute("data-fps").as_double(USUAL_FPS));

    // By the file, so that the frames of a clip and the variants of a picture bend alike.
    const std::string seed = a_take.file.stem().string();
    // A tiling picture is drawn one period wide and repeated only at the end, so the effects
    // between work on a single tile. Raw format adds no indentation, which could show up as blanks
    // in text.
    Canvas canvas = rasterise(toText(document, pugi::format_raw), period > 0 ? period : width, height);
    if (const double amount = root.attribute("data-wobble").as_double(); amount > 0) {
        wobble(canvas, amount, seed, period > 0);
    }
    if (const double edge = root.attribute("data-cutout").as_double(); edge > 0) {
        // Follows the wobble, so the white edge is laid around the bent shape.
        outline(canvas, edge, WHITE);
    }
    Bitmap bitmap = toBitmap(canvas);
    if (const double depth = root.attribute("data-crumple").as_double(); depth > 0) {
        crumple(bitmap, depth, seed);
    }
    return widen(bitmap, width);
}

} // namespace

Studio::Studio(const fs::path& a_picturesFolder) : _style(readFile(a_picturesFolder / "style.css"))
{
    std::vector<fs::path> files(fs::directory_iterator(a_picturesFolder), {});
    // Directory order is unspecified. Sorting fixes which file wins when two parts share an id.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        if (file.filename().string().starts_with("parts") && file.extension() == ".svg") {
            const pugi::xml_document document = parse(readFile(file), file);
            std::ostringstream parts;
            // Keeps the children and drops the <svg> around them, as shoot puts them into a <defs>
            // of the picture.
            for (const pugi::xml_node part : document.document_element()) {
                part.print(parts, "", pugi::format_raw);
            }
            _parts.push_back(parts.str());
        }
    }
}

std::vector<Frame> Studio::draw(const std::vector<fs::path>& a_sources) const
{
    std::vector<Take> takes;
    for (const fs::path& file : findSvgFiles(a_sources)) {
        addTakes(file, takes);
    }
    std::ranges::sort(takes, {}, &Take::name);
    // Sorting has put equal names side by side, so comparing neighbours finds them all.
    if (const auto twin = std::ranges::adjacent_find(takes, {}, &Take::name); twin != takes.end()) {
        throw std::runtime_error(twin->file.string() + ": another picture is named " + twin->name + " too");
    }

    // Sized before the threads start. It never grows, so they can fill different slots without a
    // lock.
    std::vector<Frame> frames(takes.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index is handed out once, so a slow picture holds up one worker while the others go
        // on.
        for (std::size_t index = next++; index < takes.size(); index = next++) {
            try {
                frames[index] = {takes[index].name, shoot(takes[index], _style, _parts)};
            } catch (const std::exception& error) {
                // Adds the file's name and ends this worker; the future carries the exception to
                // draw.
                throw std::runtime_error(takes[index].file.string() + ": " + error.what());
            }
        }
    };
    // Declared after the data that the threads use. If get throws, the remaining futures are
    // destroyed first, and these wait for their threads to finish.
    std::vector<std::future<void>> workers(WORKERS);
    // The async policy forces real threads; by default the work might be put off until get and run
    // one after another.
    std::ranges::generate(workers, [&] { return std::async(std::launch::async, work); });
    for (std::future<void>& worker : workers) {
        worker.get();
    }
    return frames;
}

} // namespace plinkett::art
