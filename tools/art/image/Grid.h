/*
 * Keeps a rectangle of cells in one vector, where a cell's index is its row times the width plus
 * its column. at does no range check, so contains is there to be asked first when a position may
 * lie outside.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace plinkett::art {

/// A rectangle of cells, row by row from the top left.
template <typename Cell>
class Grid
{
public:
    Grid() = default;
    Grid(int a_width, int a_height, Cell a_fill = {})
        : _width(a_width), _height(a_height), _cells(static_cast<std::size_t>(a_width) * a_height, a_fill)
    {}

    int width() const { return _width; }
    int height() const { return _height; }
    const Cell* data() const { return _cells.data(); }
    bool contains(int a_x, int a_y) const { return a_x >= 0 && a_y >= 0 && a_x < _width && a_y < _height; }
    Cell& at(int a_x, int a_y) { return _cells[a_y * _width + a_x]; }
    const Cell& at(int a_x, int a_y) const { return _cells[a_y * _width + a_x]; }

    /// Calls a_visit(x, y) for every cell.
    template <typename Visit>
    void forEach(Visit a_visit) const
    {
        // The visitor gets a position, not a cell, so one walk can read and write several grids of
        // the same size.
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                a_visit(x, y);
            }
        }
    }

    bool operator==(const Grid&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Cell> _cells;
};

} // namespace plinkett::art
