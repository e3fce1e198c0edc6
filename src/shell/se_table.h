/*
 * Declares the rows from which Setup_SEdat fills the table of sound effects.
 */
#pragma once
#include <string>
#include <vector>

#include "shell/se_control.h"

namespace SE_control {

struct SE_row {
    SE_KND knd = SE_KND::None;
    std::string file_name;
    float vol = 1.0f;
};
const std::vector<SE_row>& se_rows();

}  // namespace SE_control
