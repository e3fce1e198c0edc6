// The staff offset table "Output_dat/Worker_XY.csv": six offset pairs per staff kind, applied from the bench's
// inputs to the shared staff records and written from them for the next start.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/units/worker_records.h"

namespace staff_offsets {

// The pairs in display, edit and file order.
inline constexpr std::array<const char*, 6> PAIR_NAMES{"Stand_F", "Stand_B", "Sit_F", "Sit_B", "Dish_F", "Dish_B"};
glm::vec2& pair(CHAR_DATA_cafe::Worker_base_T& record, std::size_t index);
const glm::vec2& pair(const CHAR_DATA_cafe::Worker_base_T& record, std::size_t index);

// A typed number: sign, point and exponent allowed, blanks around ignored; no "nan", "inf" or hexadecimal.
std::optional<float> parse_number(std::string_view text);
// Stores each of the twelve inputs (X then Y of each pair) that holds a number; the others stay as they were.
void apply_inputs(CHAR_DATA_cafe::Worker_base_T& record, const std::array<std::string, 12>& inputs);
// "Stand_F\n0.00 , 2.35"
std::string pair_label(const CHAR_DATA_cafe::Worker_base_T& record, std::size_t index);

// The whole table from the records in memory: the header, one row per staff kind, and an empty last line.
std::string table_text();
// Overwrites the file (no backup); a failure is logged and false returned.
bool write_table(const std::string& path);
// "Output_dat/Worker_XY.csv" in the resource folder.
std::string table_path();

}  // namespace staff_offsets
