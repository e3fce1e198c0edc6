/*
 * Turns picture positions into cell coordinates by inverting the slanted grid's cell-to-position
 * formula, rounds them, and writes the exact position back. The helpers share Grid_XY, so after a
 * run it holds the cell of the last picture handled, with walls coming last.
 */
#include "cafe/grid/map_chip.h"

#include <cmath>

namespace MapCipCreater {
namespace {

// The nearest integer, halves away from zero.
std::int32_t nearest(float t) {
    return static_cast<std::int32_t>(std::round(t));
}

// On a cell centre u is x - y and v is x + y of the cell, so half their sum is the cell's x. For
// example (2.6, 3.8) gives about (1.99, 0.98), cell (2, 1), and is moved to (2.56, 3.84).
void snap_floor(glm::vec3& p) {
    const float u = p.x / 2.56f, v = p.y / 1.28f;
    const float half = (u + v) / 2.0f;
    Grid_XY = {nearest(half), nearest(v - half)};
    p = {static_cast<float>(Grid_XY.x - Grid_XY.y) * 2.56f, static_cast<float>(Grid_XY.x + Grid_XY.y) * 1.28f, 0.0f};
}

// A wall centre lies 1.28 left of its floor cell's centre, with y lower by 0.64 when mirrored and
// higher otherwise. The 0.5 terms undo exactly that shift, so a piece already snapped keeps its
// cell.
void snap_wall(Wall_piece& w) {
    const float u = w.position.x / 5.12f, v = w.position.y / 2.56f;
    float offset = 0.0f;
    if (w.mirrored) {
        Grid_XY = {nearest(u + v + 0.5f), nearest(v - u)};
        offset = -0.64f;
    } else {
        Grid_XY = {nearest(u + v), nearest(v - u - 0.5f)};
        offset = 0.64f;
    }
    w.position = {static_cast<float>(Grid_XY.x - Grid_XY.y) * 2.56f - 1.28f,
                  static_cast<float>(Grid_XY.x + Grid_XY.y) * 1.28f + offset, 0.0f};
}

}  // namespace

void MagnetButton(std::vector<glm::vec3>& ground, std::vector<glm::vec3>& top, std::vector<Wall_piece>& walls) {
    for (auto& p : ground) snap_floor(p);
    for (auto& p : top) snap_floor(p);
    for (auto& w : walls) snap_wall(w);
}

}  // namespace MapCipCreater
