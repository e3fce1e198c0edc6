// Rows of the dish table: display data and the factors that generate a dish's numbers. Internal to the catalogue.
#pragma once
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "base/date_time.h"
#include "catalog/items/dish_kinds.h"

namespace DISH_DATA::tables {

struct DishRow {
    DISH_KND knd = DISH_KND::None;
    std::string name{};
    std::string file_name{};
    std::string comment{};
    base::TimeSpan cook_time{};  // zero: a dish without generated numbers (the used plate)
    float servings = 1.0f;
    float price = 1.0f;
    float staff = 1.0f;
    float cafe = 1.0f;
    float eating = 1.0f;
    float dish = 1.0f;
    glm::vec2 offset{0.0f, 0.0f};
};

std::vector<DishRow> dish_rows();

}  // namespace DISH_DATA::tables
