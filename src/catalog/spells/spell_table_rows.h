// The written form of the spell table: one row per spell, hits in order. Applied to the catalogue's records.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalog/spells/spell_records.h"

namespace Spell_State::table {

enum class Routine { COMMON_BUFF, CHARGE_FLASH, PLUSE_BUFF_Cancel };

struct Effect {
    Routine routine = Routine::COMMON_BUFF;
    BUFF_KND buff = BUFF_KND::None;
    std::int32_t val = 0;
    std::int32_t time = 1;
    float rate = 100.0f;
};

struct SpBuff {
    SP_BUFF_KND knd = SP_BUFF_KND::None;
    std::int32_t turn = 1;
    DAMAGE_RANGE_KND on = DAMAGE_RANGE_KND::None;
    float rate = 100.0f;
};

// `count` equal hits at time, time + step, time + 2 step ...
struct Hit {
    std::int32_t count = 1;
    std::int32_t time = 0;
    std::int32_t step = 0;
    float rate = 0.0f;
    std::vector<ELEMENT_KND> element{};
    TYPE_KND type = TYPE_KND::None;
    DEPEND_STATE depend = DEPEND_STATE::None;
    DAMAGE_RANGE_KND range = DAMAGE_RANGE_KND::None;
    std::vector<Effect> effects{};
    std::vector<SpBuff> sp_buffs{};
};

struct Level {
    float damage_inc = 0.0f;
    float MP_reduce = 0.0f;
    float regist_rate = 0.0f;
    std::vector<std::pair<BUFF_KND, float>> rate_add{};  // shown chance growth per level
};

struct Row {
    SPELL_KND knd = SPELL_KND::None;
    std::string name{};
    std::string flavor{};
    std::uint8_t rank = 1;
    std::vector<SPELL_PLAN_KND> plan{};
    std::int32_t charge = 0;
    std::uint8_t min_distance = 0;
    std::uint8_t max_distance = 0;
    bool friendly = false;
    bool all_range = false;
    bool homing = false;
    bool ap = false;
    bool hiting = false;
    bool flash = false;
    bool none_target = false;
    bool hit_se = true;
    std::uint8_t flash_need = 10;
    float regist_rate = 0.0f;
    float tweak = 1.0f;
    std::vector<Hit> hits{};
    Level level;
    Effect_dat::EFFECT_KND eff = Effect_dat::EFFECT_KND::None;
    std::int32_t effect_time = 0;
};

// Rows given one by one (every kind but None, Nothing and the stat family).
const std::vector<Row>& single_rows();
// The stat buffs and debuffs, built by rule.
std::vector<Row> stat_family_rows();

void apply(const Row& row, SPELL_STATE_t& record);

}  // namespace Spell_State::table
