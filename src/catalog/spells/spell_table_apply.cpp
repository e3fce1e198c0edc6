/*
 * Fills the catalogue's spell records from table rows. Set_spell_knd gathers pointers to the
 * single rows and to the generated stat rows in one map by kind, then walks spell_dat and lets
 * apply copy the matching row into each record. The MP cost is derived last, from the filled
 * record, so it has to follow apply. Rows are compact: a hit with a count unfolds here into that
 * many damage sources, and a Routine value becomes the function stored in the effect.
 */
#include <array>
#include <string>

#include "catalog/spells/spell_buffs.h"
#include "catalog/spells/spell_table_rows.h"

namespace Spell_State::table {

namespace {

// One stat's four spells. Both levels of a direction share a name, to which stat_family_rows adds
// the level, while each spell has its own flavor text. The order of flavor is fixed by the index
// computed there, so the texts must stay up 1, up 2, down 1, down 2.
struct StatSpells {
    BUFF_KND stat;
    SPELL_KND up_1, up_2, down_1, down_2;
    const char* up_name;
    const char* down_name;
    std::array<const char*, 4> flavor;  // up 1, up 2, down 1, down 2
};

// clang-format off
const std::array<StatSpells, 5> STAT_SPELLS = {{
    {BUFF_KND::ATK, SPELL_KND::ATK_UP_01, SPELL_KND::ATK_UP_02, SPELL_KND::ATK_DOWN_01, SPELL_KND::ATK_DOWN_02,
     "マイト", "デ・マイト",
     {"味方ひとりの腕に、ほんの少し力を込める。", "味方ひとりの腕に、確かな力を込める。",
      "相手の腕から、少し力を抜き取る。", "相手の腕から、ごっそり力を抜き取る。"}},
    {BUFF_KND::S_ATK, SPELL_KND::S_ATK_UP_01, SPELL_KND::S_ATK_UP_02, SPELL_KND::S_ATK_DOWN_01,
     SPELL_KND::S_ATK_DOWN_02, "サイコ", "デ・サイコ",
     {"味方ひとりの集中を、少しだけ研ぎ澄ます。", "味方ひとりの集中を、鋭く研ぎ澄ます。",
      "相手の集中を少し乱す。", "相手の集中をひどく乱す。"}},
    {BUFF_KND::DEF, SPELL_KND::DEF_UP_01, SPELL_KND::DEF_UP_02, SPELL_KND::DEF_DOWN_01, SPELL_KND::DEF_DOWN_02,
     "シェル", "デ・シェル",
     {"味方ひとりを薄い殻で覆う。", "味方ひとりを固い殻で覆う。",
      "相手の守りに小さなひびを入れる。", "相手の守りに大きなひびを入れる。"}},
    {BUFF_KND::S_DEF, SPELL_KND::S_DEF_UP_01, SPELL_KND::S_DEF_UP_02, SPELL_KND::S_DEF_DOWN_01,
     SPELL_KND::S_DEF_DOWN_02, "バリア", "デ・バリア",
     {"味方ひとりの周りに、薄い膜を張る。", "味方ひとりの周りに、厚い膜を張る。",
      "相手を包む膜を、少し薄くする。", "相手を包む膜を、ほとんど剥がしてしまう。"}},
    {BUFF_KND::SPD, SPELL_KND::SPD_UP_01, SPELL_KND::SPD_UP_02, SPELL_KND::SPD_DOWN_01, SPELL_KND::SPD_DOWN_02,
     "アクセル", "デ・アクセル",
     {"味方ひとりの足取りを、少し軽くする。", "味方ひとりの足取りを、羽のように軽くする。",
      "相手の足元を少し重くする。", "相手の足元に鉛を括りつける。"}},
}};
// clang-format on

SpecialCalc bind(Routine routine) {
    // The rows name a routine by enum value, and this is where it turns into a function. A new
    // Routine value needs a case here, otherwise its effects get the common buff.
    switch (routine) {
        case Routine::COMMON_BUFF: return Spell_COMMON_BUFF;
        case Routine::CHARGE_FLASH: return Spell_CHARGE_FLASH;
        case Routine::PLUSE_BUFF_Cancel: return Spell_PLUSE_BUFF_Cancel;
    }
    // Reached only by a value that is none of the cases above.
    return Spell_COMMON_BUFF;
}

}  // namespace

// Builds 5 stats x 2 levels x 2 directions = 20 rows. For each stat the order is up 1, down 1, up
// 2, down 2, which differs from the order of the flavor texts.
std::vector<Row> stat_family_rows() {
    std::vector<Row> rows;
    for (const auto& s : STAT_SPELLS) {
        for (std::int32_t n = 1; n <= 2; ++n) {
            for (bool up : {true, false}) {
                Row row;
                row.knd = up ? (n == 1 ? s.up_1 : s.up_2) : (n == 1 ? s.down_1 : s.down_2);
                // Level 1 of the first stat gives "マイト[Lv1]" for the buff and "デ・マイト[Lv1]" for the
                // debuff.
                row.name = std::string(up ? s.up_name : s.down_name) + "[Lv" + std::to_string(n) + "]";
                // Buffs start at 0 and debuffs at 2, and the level adds 0 or 1. The level 2 debuff
                // thus reads 2 + 1 = 3, the last text.
                row.flavor = s.flavor.at(static_cast<std::size_t>((up ? 0 : 2) + (n - 1)));
                row.rank = static_cast<std::uint8_t>(n);
                row.plan = {SPELL_PLAN_KND::BUFF};
                // The direction decides friendly, hiting, the sign and chance of the effect, and
                // the visual effect; both directions keep the BUFF plan.
                row.friendly = up;
                row.homing = true;
                row.hiting = up;
                // A single hit with damage rate 0, which exists to carry the effect. Level 2 gives
                // val 2 at rate 100 for a buff and val -2 at rate 50 for a debuff. The routine is
                // left at its default, COMMON_BUFF.
                row.hits = {
                    {.time = 83,
                     .rate = 0.0f,
                     .element = {ELEMENT_KND::NORMAL},
                     .type = TYPE_KND::MAGIC,
                     .depend = DEPEND_STATE::S_ATK,
                     .range = DAMAGE_RANGE_KND::POINT_01,
                     .effects = {{.buff = s.stat, .val = up ? n : -n, .time = 4, .rate = up ? 100.0f : 50.0f}}}};
                row.level = {.damage_inc = 0.0f, .MP_reduce = 0.0034999999f};
                row.eff = up ? Effect_dat::EFFECT_KND::BUFF_EFF : Effect_dat::EFFECT_KND::DEBUFF_EFF;
                row.effect_time = 120;
                rows.push_back(std::move(row));
            }
        }
    }
    return rows;
}

void apply(const Row& row, SPELL_STATE_t& record) {
    record.name = row.name;
    record.flavor_text = row.flavor;
    record.rank = row.rank;
    for (auto plan : row.plan) record.spell_plan.push_back(plan);
    record.charge_time = row.charge;
    record.Min_distance = row.min_distance;
    record.Max_distance = row.max_distance;
    record.friendly_flag = row.friendly;
    record.ALL_RANGE_flag = row.all_range;
    record.horming_flag = row.homing;
    record.AP_flag = row.ap;
    record.Hiting_flag = row.hiting;
    record.flash_flag = row.flash;
    record.None_Target_flag = row.none_target;
    record.HitSE_flag = row.hit_se;
    record.flash_need = row.flash_need;
    record.regist_rate = row.regist_rate;
    record.MP_Tweak = row.tweak;

    // Old sources are dropped so that damage numbers start at 0 for this row. These numbers count
    // the unfolded sources, not the row's hits: if the first hit has count 3, it takes 0 to 2 and
    // the next hit starts at 3.
    record.damage_dat.clear();
    for (const auto& hit : row.hits) {
        // With time 60, step 10 and count 3, the sources get times 60, 70 and 80. A count of 0
        // adds no source.
        for (std::int32_t k = 0; k < hit.count; ++k) {
            DAMAGE_SOURCE_DAT_t source;
            source.time = hit.time + hit.step * k;
            source.rate = hit.rate;
            source.element_knd = hit.element;
            // The record keeps lists of types and depend states, but a row's hit has one of each,
            // so each list gets a single entry. The element list is copied whole.
            source.type_knd.push_back(hit.type);
            source.depend_state.push_back(hit.depend);
            source.range_knd = hit.range;
            // Each hit gets side effects and special buffs of its own.
            for (const auto& e : hit.effects)
                source.SP_Effects.push_back(
                    {.function = bind(e.routine), .buff_knd = e.buff, .val = e.val, .time = e.time, .rate = e.rate});
            // Special buffs always use Spell_SP_BUFF, so a row has no routine to choose for them.
            // Their range goes into override_range_knd, apart from the range of the hit itself.
            for (const auto& b : hit.sp_buffs) {
                SPELL_SP_BUFF_DAT_T sp;
                sp.function = Spell_SP_BUFF;
                sp.State_knd = b.knd;
                sp.Turn = b.turn;
                sp.rate = b.rate;
                sp.override_range_knd = b.on;
                source.SP_Buff.push_back(std::move(sp));
            }
            record.damage_dat.push_back(std::move(source));
        }
    }

    record.LV_dat.damage_inc = row.level.damage_inc;
    record.LV_dat.MP_reduce = row.level.MP_reduce;
    record.LV_dat.regist_rate = row.level.regist_rate;
    // If a row lists the same buff kind twice, the later growth value wins.
    for (const auto& [knd, add] : row.level.rate_add) record.LV_dat.buff_rate_add.insert_or_assign(knd, add);
    record.eff_knd = row.eff;
    record.effect_time = row.effect_time;
}

}  // namespace Spell_State::table

namespace Spell_State {

void Set_spell_knd() {
    // The map holds pointers, not copies, so the rows must outlive the loop over the records.
    base::ordered_map<SPELL_KND, const table::Row*> by_kind;
    // stat_family_rows returns by value. Keeping the result in a local is what keeps the pointers
    // into it valid, and it must not be changed once they are taken.
    const auto family = table::stat_family_rows();
    for (const auto& row : table::single_rows()) by_kind.insert({row.knd, &row});
    for (const auto& row : family) by_kind.insert({row.knd, &row});
    for (const auto& [knd, record] : *spell_dat) {
        auto it = by_kind.find(knd);
        // A record whose kind has no row keeps the values it had, and its MP cost is still derived
        // below.
        if (it != by_kind.end()) table::apply(*it->second, *record);
        record->use_mp = derive_use_mp(*record);
    }
}

}  // namespace Spell_State
