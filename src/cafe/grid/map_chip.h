// An authoring aid for hand-placed map pictures: snaps ground and top pictures to the centres of the floor cells and
// wall pieces to the wall cells. No screen of the game calls it; it works on plain positions.
#pragma once
#include <glm/vec3.hpp>

#include <vector>

#include "cafe/sim/cafe_data.h"

namespace MapCipCreater {

struct Wall_piece {
    glm::vec3 position{0.0f};
    bool mirrored = false;  // drawn with a negative horizontal scale
};

// The cell the last snapped picture landed on.
inline cafe::Cell Grid_XY{0, 0};

// Moves every ground and top picture to the centre of its nearest floor cell and every wall piece to its wall cell.
void MagnetButton(std::vector<glm::vec3>& ground, std::vector<glm::vec3>& top, std::vector<Wall_piece>& walls);

}  // namespace MapCipCreater
