// Where a cell sits in a row of cells centred on its parent.
#pragma once

namespace units {

// The centre of cell `index` among `count` cells one unit apart, the row centred on zero: two cells sit at -0.5 and
// 0.5, three at -1, 0 and 1.
constexpr float centred_place(int index, int count) {
    return static_cast<float>(index) - 0.5f * static_cast<float>(count - 1);
}

}  // namespace units
