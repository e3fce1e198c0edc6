// The café staff catalogue: one master record per staff kind, its level factor and experience rules.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/units/worker_records.h"

namespace CHAR_DATA_cafe {

using WorkerTable = base::ordered_map<WORKER_KND, std::shared_ptr<Worker_base_T>>;

// The fill at start-up: clears the catalogue, adds a new record per kind, then Setup_dat. A second fill rebuilds
// the same content; records handed out before no longer belong to the catalogue.
void Set_Worker_base_dat();
// Writes the staff table into the records, then Input_Worker_XY.
void Setup_dat();
// Reads the offsets resource "Output_dat/Worker_XY" into the records; nothing changes when it is absent.
void Input_Worker_XY();
// Applies rows of the offsets table (as the CSV reader gives them); stops at a malformed row with a log line.
void apply_worker_xy_rows(const std::vector<std::vector<std::string>>& rows);
// The one writer of offsets besides the fill (the animation bench).
void set_worker_xy(WORKER_KND knd, const std::array<float, 12>& offsets);

// The kind's shared record, or null for a kind outside 0..17 (nothing is logged).
std::shared_ptr<Worker_base_T> Out_Worker_base_dat(WORKER_KND c_knd);
const WorkerTable& Out_Worker_base_list();

inline constexpr std::int32_t WORKER_KND_NUM = 18;
std::vector<WORKER_KND> WORKER_KND_ALL();
// The member whose name equals the text exactly, or None after a log line.
WORKER_KND WORKER_KND_toString(std::string_view name);

// Level factor of the speeds: 0.8 at level 1, 1.0 at 9, 2.0 at 99.
float LV_status_rate(std::int32_t lv);
std::int32_t Need_LVup_exp(std::int32_t LV);
// Adds experience and levels up to the cap; true when at least one level was gained.
bool Get_EXP(WORKER_DAT_T& server_dat, std::int32_t get_exp_val);

// Debug fill of the player's staff records; nothing in the game calls it.
void Set_TEST_server();

}  // namespace CHAR_DATA_cafe
