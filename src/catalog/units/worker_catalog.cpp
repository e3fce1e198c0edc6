/*
 * Keeps one shared master record per staff kind in a single table, together with the level
 * arithmetic for staff. Set_Worker_base_dat has to run before lookups are useful: it creates the
 * records, and Setup_dat then fills them, ending with the offsets read by Input_Worker_XY. Offset
 * rows pass through parse_number and set_worker_xy into the same records that Out_Worker_base_dat
 * hands out. The experience functions use no table and work on the record passed in.
 */
#include "catalog/units/worker_catalog.h"

#include <charconv>
#include <stdexcept>

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "catalog/units/player_units.h"
#include "record/common/csv.h"

namespace CHAR_DATA_cafe {

namespace detail {
// A function-local static is built on the first call, so the table exists whenever another file
// asks for it; worker_table.cpp fills this same object.
WorkerTable& Worker_base_dat() {
    static WorkerTable table;
    return table;
}
}  // namespace detail

void Set_Worker_base_dat() {
    auto& table = detail::Worker_base_dat();
    table.clear();
    // The records must exist before Setup_dat, which looks them up by kind and adds none.
    for (auto knd : base::enum_values<WORKER_KND>()) table.insert_or_assign(knd, std::make_shared<Worker_base_T>(knd));
    Setup_dat();
}

std::shared_ptr<Worker_base_T> Out_Worker_base_dat(WORKER_KND c_knd) {
    const auto n = static_cast<std::int32_t>(c_knd);
    if (n < 0 || n >= WORKER_KND_NUM) return nullptr;
    auto& table = detail::Worker_base_dat();
    auto it = table.find(c_knd);
    // A kind in range can still be missing: before the fill the table is empty, and the caller
    // gets null.
    return it == table.end() ? nullptr : it->second;
}

const WorkerTable& Out_Worker_base_list() {
    return detail::Worker_base_dat();
}

std::vector<WORKER_KND> WORKER_KND_ALL() {
    return base::enum_values<WORKER_KND>();
}

WORKER_KND WORKER_KND_toString(std::string_view name) {
    if (auto knd = base::enum_parse<WORKER_KND>(name)) return *knd;
    base::log::warningf("無効なユニット名です({})", name);
    return WORKER_KND::None;
}

float LV_status_rate(std::int32_t lv) {
    // Up to level 9 each level adds 0.025, after that 1/90: level 5 gives 0.9 and level 54 gives
    // 1.5.
    if (lv < 10) return 0.025f * static_cast<float>(lv - 1) + 0.8f;
    constexpr float kPerLevel = 1.0f / 90.0f;  // the float nearest 1/90, not a division per call
    return kPerLevel * static_cast<float>(lv - 9) + 1.0f;
}

std::int32_t Need_LVup_exp(std::int32_t LV) {
    if (LV < 1) return 0;
    std::int32_t e = 0;
    // Step i adds 1000 * i to the sum, so leaving levels 1, 2 and 3 costs 1000, 3000 and 6000.
    for (std::int32_t i = 1; i <= LV; ++i) {
        const float sum = 2.0f * static_cast<float>(e) + 2000.0f * static_cast<float>(i);
        e = base::f2i(sum * 0.5f);
    }
    return e;
}

bool Get_EXP(WORKER_DAT_T& server_dat, std::int32_t get_exp_val) {
    server_dat.exp = static_cast<std::int32_t>(base::add_clamped(server_dat.exp, get_exp_val, INT32_MIN, INT32_MAX));
    bool gained = false;
    // One award can pay for several levels: with a cap of 9, 4500 points at level 1 pay 1000, then
    // 3000, and stop at level 3 with 500 left.
    while (server_dat.LV < server_dat.LV_cap) {
        const std::int32_t need = Need_LVup_exp(server_dat.LV);
        if (server_dat.exp < need) break;
        server_dat.exp -= need;
        server_dat.LV += 1;
        gained = true;
    }
    // Points left over at the cap are dropped, not kept for a later, higher cap.
    if (server_dat.LV >= server_dat.LV_cap) server_dat.exp = 0;
    return gained;
}

namespace {

std::optional<float> parse_number(std::string_view cell) {
    cell = base::trim(cell);
    // std::from_chars accepts a minus sign but no plus, so a leading plus is cut off first.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    float v = 0.0f;
    const auto* end = cell.data() + cell.size();
    auto [ptr, ec] = std::from_chars(cell.data(), end, v);
    // The number must fill the whole cell: "1.5" passes, "1.5x" does not.
    if (cell.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

void write_xy(Worker_base_T& w, const std::array<float, 12>& o) {
    w.correct_Stand_Front_XY = {o[0], o[1]};
    w.correct_Stand_Back_XY = {o[2], o[3]};
    w.correct_Sit_Front_XY = {o[4], o[5]};
    w.correct_Sit_Back_XY = {o[6], o[7]};
    w.correct_Dish_XY_F = {o[8], o[9]};
    w.correct_Dish_XY_B = {o[10], o[11]};
}

}  // namespace

void set_worker_xy(WORKER_KND knd, const std::array<float, 12>& offsets) {
    if (auto w = Out_Worker_base_dat(knd)) write_xy(*w, offsets);
}

void apply_worker_xy_rows(const std::vector<std::vector<std::string>>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        std::array<float, 12> offsets{};
        // A name and twelve numbers; further cells are ignored.
        bool ok = row.size() >= 13;
        for (std::size_t i = 0; ok && i < 12; ++i) {
            auto v = parse_number(row[i + 1]);
            if (!v)
                ok = false;
            else
                offsets[i] = *v;
        }
        // Rows before the malformed one have already been written and stay so.
        if (!ok) {
            base::log::errorf("Worker_XYの読み込み：失敗（{}行目）", r + 1);
            return;
        }
        // An unknown name is logged and its numbers land on the None record.
        set_worker_xy(WORKER_KND_toString(row[0]), offsets);
    }
}

void Input_Worker_XY() {
    auto rows = My_Library::my_CSV::Load_CSV(std::string_view("Output_dat/Worker_XY"));
    if (!rows) return;
    apply_worker_xy_rows(*rows);
}

void Set_TEST_server() {
    using K = WORKER_KND;
    auto set = [](K knd, std::int32_t lv) {
        auto dat = CHAR_DATA_battle::player_worker(knd);
        dat->app_flag = true;
        dat->LV = lv;
    };
    set(K::RURIRUZA_ZE, 9);
    set(K::TSUBAKURA_QZ, 9);
    // Here the level equals the kind number: KUROHEBI_QZ gets 3, TSURUBAMI_QZ gets 8.
    for (std::int32_t n = 3; n <= 8; ++n) set(static_cast<K>(n), n);
    for (std::int32_t n = 14; n <= 17; ++n) set(static_cast<K>(n), 9);
}

}  // namespace CHAR_DATA_cafe
