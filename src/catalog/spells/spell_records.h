// The spell catalogue: records of spells and their hits, side effects, special buffs and range shapes.
// Filled once at start-up by fill_spell_catalog(); read only afterwards.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/spells/effect_kinds.h"
#include "catalog/spells/grid_state_kinds.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/units/unit_kinds.h"

namespace Spell_State {

class BattleUnit;
struct SP_EFFECTs_t;
struct SPELL_SP_BUFF_DAT_T;

// A_unit may be absent (no attacker, or already removed from the battle).
using SpecialCalc =
    std::function<bool(BattleUnit* A_unit, BattleUnit& R_unit, const SP_EFFECTs_t& effect, bool CRI_flag)>;
using SP_Buff_Calc =
    std::function<bool(BattleUnit* A_unit, BattleUnit& R_unit, const SPELL_SP_BUFF_DAT_T& sp_buff, bool CRI_flag)>;

// A side effect of one hit.
struct SP_EFFECTs_t {
    SpecialCalc function{};
    BUFF_KND buff_knd = BUFF_KND::None;
    std::int32_t val = 0;  // below 0 a debuff or ailment
    std::int32_t time = 1;
    float rate = 100;  // chance in percent
};

// A special buff of one hit.
struct SPELL_SP_BUFF_DAT_T {
    SP_Buff_Calc function{};
    SP_BUFF_KND State_knd = SP_BUFF_KND::None;
    std::int32_t Turn = 1;
    DAMAGE_RANGE_KND override_range_knd = DAMAGE_RANGE_KND::None;
    float rate = 100;
    std::vector<std::int32_t> Int_list{};

    SPELL_SP_BUFF_DAT_T() = default;
    // The copy a unit keeps while the buff is in force: no routine, its own integer list.
    SPELL_SP_BUFF_DAT_T(const SPELL_SP_BUFF_DAT_T& other)
        : State_knd(other.State_knd),
          Turn(other.Turn),
          override_range_knd(other.override_range_knd),
          rate(other.rate),
          Int_list(other.Int_list) {}
    SPELL_SP_BUFF_DAT_T& operator=(const SPELL_SP_BUFF_DAT_T&) = default;
    SPELL_SP_BUFF_DAT_T(SPELL_SP_BUFF_DAT_T&&) = default;
    SPELL_SP_BUFF_DAT_T& operator=(SPELL_SP_BUFF_DAT_T&&) = default;
};

// Lists of special buffs must move, never copy, when they grow: a copy drops the routine.
static_assert(std::is_nothrow_move_constructible_v<SPELL_SP_BUFF_DAT_T>);

// One hit of a spell, addressed by its zero-based damage number.
struct DAMAGE_SOURCE_DAT_t {
    std::int32_t time = 0;
    float rate = 1.0f;  // below 0 damages, above 0 heals
    std::vector<DEPEND_STATE> depend_state{};
    std::vector<TYPE_KND> type_knd{};
    std::vector<ELEMENT_KND> element_knd{};
    float element_rate = 100;
    std::vector<SP_EFFECTs_t> SP_Effects{};
    std::vector<SPELL_SP_BUFF_DAT_T> SP_Buff{};
    DAMAGE_RANGE_KND range_knd = DAMAGE_RANGE_KND::None;
};

// Growth per spell level.
struct SPELL_LEVEL_dat {
    float damage_inc = 0;
    base::ordered_map<BUFF_KND, float> buff_rate_add{};  // shown chance growth per level, by buff kind
    base::ordered_map<BUFF_KND, std::int32_t> buff_val_add{};
    float MP_reduce = 0;
    float regist_rate = 0;
};

struct GRID_STATE_DAT_T {
    Stage_Grid::GRID_STATE_KND State_knd = Stage_Grid::GRID_STATE_KND::None;
    std::int32_t Turn = 1;
    DAMAGE_RANGE_KND range_knd = DAMAGE_RANGE_KND::POINT_01;
};

struct SP_BUFF_BASE_DAT_T {
    std::string name{};
    std::string info_text{};
};

// Data for spell awakening; nothing fills or reads it yet.
struct SPELL_AWAKEN_dat {
    std::int32_t add_buff_val = 0;
    std::int32_t add_buff_time = 0;
    std::optional<SP_EFFECTs_t> add_EX_buff{};
    std::int32_t add_attack = 0;
    ELEMENT_KND add_element = ELEMENT_KND::None;
    bool MP_zero_flag = false;
    DAMAGE_RANGE_KND add_range = DAMAGE_RANGE_KND::None;
    std::int32_t sub_min_distance = 0;
    std::int32_t add_max_distance = 0;
};

struct SPELL_STATE_t {
    explicit SPELL_STATE_t(SPELL_KND kind);

    SPELL_KND knd;
    std::optional<std::string> name;  // none until the table names it
    std::string flavor_text = "説明文";
    std::int32_t use_mp = 0;
    std::vector<DAMAGE_SOURCE_DAT_t> damage_dat{};
    std::vector<SPELL_PLAN_KND> spell_plan{};
    std::int32_t charge_time = 0;
    Effect_dat::EFFECT_KND eff_knd = Effect_dat::EFFECT_KND::None;
    std::int32_t effect_time = 0;
    std::uint8_t rank = 1;
    SPELL_LEVEL_dat LV_dat{};
    std::vector<GRID_STATE_DAT_T> Grid_buff{};
    float MP_Tweak = 1.0f;
    std::uint8_t Min_distance = 0;
    std::uint8_t Max_distance = 0;
    bool friendly_flag = false;
    bool ALL_RANGE_flag = false;
    bool horming_flag = false;
    bool MAX_HP_flag = false;
    bool AP_flag = false;
    bool Revival_flag = false;
    bool Hiting_flag = false;
    bool flash_flag = false;
    float regist_rate = 0;
    std::uint8_t flash_need = 10;
    bool None_Target_flag = false;
    bool HitSE_flag = true;

    // MP cost at a spell level: the base lowered by MP_reduce per level.
    std::int32_t get_Use_MP(std::int32_t spell_LV) const;
    void set_Use_MP(std::int32_t value) { use_mp = value; }
};

// Working records of the info-text builder: like entries folded into one line with a count.
struct Spell_info_text_damage_dat_T {
    const DAMAGE_SOURCE_DAT_t* damage_dat = nullptr;
    std::int32_t num = 1;
};
struct Spell_info_text_buff_dat_T {
    const SP_EFFECTs_t* buff_dat = nullptr;
    std::int32_t num = 1;
};
struct Spell_info_text_SP_buff_dat_T {
    const SPELL_SP_BUFF_DAT_T* sp_buff_dat = nullptr;
    std::int32_t num = 1;
};

// A shape grid, indexed [x, y]: x forward from the caster, y up. Reads outside the grid fail.
class RangeGrid {
public:
    RangeGrid() = default;
    RangeGrid(std::int32_t width, std::int32_t height);
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    bool contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Throws std::out_of_range for a cell outside the grid.
    DAMAGE_RANGE_INDEX at(std::int32_t x, std::int32_t y) const;
    void set(std::int32_t x, std::int32_t y, DAMAGE_RANGE_INDEX value);
    // A cell inside the area (HIT or INI_and_HIT); false outside the grid.
    bool reached(std::int32_t x, std::int32_t y) const;

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<DAMAGE_RANGE_INDEX> cells_{};
};

struct CellOffset {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const CellOffset&) const = default;
};

struct Damage_range_t {
    std::string name{};
    std::int32_t damage_radius = 0;
    RangeGrid damage_range_XY{};
    std::vector<CellOffset> short_xy{};
    std::vector<CellOffset> long_xy{};
    std::uint8_t range_val = 0;
};

// The catalogue's tables.
extern std::vector<Damage_range_t> damage_range;  // index = DAMAGE_RANGE_KND value
extern std::unique_ptr<base::ordered_map<SPELL_KND, std::shared_ptr<SPELL_STATE_t>>> spell_dat;
extern base::ordered_map<SP_BUFF_KND, SP_BUFF_BASE_DAT_T> sp_buff_dat;

// Shapes, default records, the spell table with derived MP costs, special buffs; once per process.
void fill_spell_catalog();

// Throws std::out_of_range for a kind without a record (a value outside the enumeration, or before the fill).
const SPELL_STATE_t& Out_spell_state(SPELL_KND knd);
std::int32_t SPELL_KND_Num();
std::vector<SPELL_KND> SPELL_KND_ALL();
// Throws std::out_of_range for a special-buff kind without an entry.
const SP_BUFF_BASE_DAT_T& Out_sp_buff_dat(SP_BUFF_KND knd);

// The table fill; derives each record's MP cost right after its entry.
void Set_spell_knd();
void Set_SP_BUFF_dat();

// MP cost derived from the record; stored into use_mp by the table fill.
std::int32_t derive_use_mp(const SPELL_STATE_t& record);
// Experience a spell at level LV needs for the next level.
std::int32_t Need_LVup_exp(std::int32_t LV);
// Disc cost of a spell of that rank (rank 0 costs as rank 1); the unit's cost kind does not change it.
std::int32_t SPELL_COST(CHAR_DATA_battle::UNIT_COST_KND cost_knd, std::int32_t spell_rank);

}  // namespace Spell_State
