#pragma once

#include "engine/display/DrawList.h"
#include "engine/texture/Bitmap.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace plinkett {

/// Draws a draw list's quads into pixels in memory as a graphics card draws them: every pixel whose centre lies in a
/// quad, its picture scaled smoothly, tinted and laid over what is there by its alpha, in the list's order. Bands of
/// rows go to a few threads, the caller's among them, each taking the next band when it is free: a thread that the
/// system keeps waiting holds up only the band that it has.
class QuadPainter
{
public:
    /// Pixels as 0xAARRGGBB.
    struct Picture
    {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> texels;
    };

    struct Target
    {
        std::uint32_t* pixels;
        int pitch; ///< In pixels.
        int width;
        int height;
    };

    static Picture convert(const Bitmap& a_bitmap);

    /// Threads in all, the caller's among them.
    explicit QuadPainter(int a_threads);
    ~QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;

    /// Clears the target to black and draws the list on it. The pictures go with the batches, one each; null for plain
    /// colour.
    void paint(const DrawList& a_list, std::span<const Picture* const> a_pictures, const Target& a_target);

private:
    struct Shape
    {
        const Picture* picture;
        std::uint32_t color; ///< The tint and alpha.
        int left, top, right, bottom;
        bool isUpright;
        /// Where a pixel's centre falls in the picture, in texels from the first texel's centre.
        double u0, ux, uy, v0, vx, vy;
        /// And in the quad, from 0 to 1 along its top and its left side.
        double s0, sx, sy, t0, tx, ty;
    };

    void addShape(const Picture* a_picture, std::span<const DrawList::Vertex> a_corners,
                  const DrawList::Batch& a_batch);
    void paintBand(int a_band) const;
    void paintRow(const Shape& a_shape, int a_y) const;
    void work();

    Target _target{};
    std::vector<Shape> _shapes;

    std::vector<std::thread> _workers;
    /// Guards the bands. A band is taken under it, and so only while the shapes are those of its frame.
    std::mutex _mutex;
    std::condition_variable _started;
    std::condition_variable _finished;
    int _bands = 0;
    int _nextBand = 0;
    int _unfinishedBands = 0;
    bool _isEnding = false;
};

} // namespace plinkett
