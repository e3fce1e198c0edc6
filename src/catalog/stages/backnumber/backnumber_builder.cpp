// The back-number builder: 70 stages, keys 4..73, from the two arcs' tables and the rules that hold for all of them.
#include <fmt/format.h>

#include "base/enum.h"
#include "catalog/stages/backnumber/backnumber_tables.h"
#include "catalog/stages/stage_catalog.h"

namespace STAGE_DAT {

namespace {

using namespace backnumber;
using GAME_DATA::BATTLE_MAMBER;
using GAME_DATA::DIFF_KND;

// What the chapters of one group share, whichever arc they belong to. The arrays are read by
// position: team and grid_y by chapter, stamina by difficulty in the order of PLAY_DIFFS.
struct GroupRule {
    const char* label;
    std::array<BATTLE_MAMBER, 5> team;  // by chapter
    BACKGROUND_KND background;
    std::array<std::int32_t, 4> stamina;  // EASY, NORMAL, HARD, UNREAL
    std::array<std::uint8_t, 5> grid_y;   // by chapter; the grid is always (2y + 1) x y
};

constexpr auto M1 = BATTLE_MAMBER::MAMBER_01, M2 = BATTLE_MAMBER::MAMBER_02, M3 = BATTLE_MAMBER::MAMBER_03,
               M4 = BATTLE_MAMBER::MAMBER_04, M6 = BATTLE_MAMBER::MAMBER_06, M9 = BATTLE_MAMBER::MAMBER_09;

// Groups 01..05, FINAL and EX; the same in both arcs.
const GroupRule group_rules[7] = {
    {.label = "STAGE_01",
     .team = {M1, M1, M1, M1, M1},
     .background = BACKGROUND_KND::QZ_01,
     .stamina = {3, 4, 6, 8},
     .grid_y = {3, 4, 4, 4, 5}},
    {.label = "STAGE_02",
     .team = {M2, M2, M2, M2, M2},
     .background = BACKGROUND_KND::QZ_02,
     .stamina = {4, 6, 8, 10},
     .grid_y = {4, 6, 5, 5, 5}},
    {.label = "STAGE_03",
     .team = {M3, M3, M3, M3, M3},
     .background = BACKGROUND_KND::QZ_03,
     .stamina = {5, 8, 10, 12},
     .grid_y = {6, 6, 5, 4, 5}},
    {.label = "STAGE_04",
     .team = {M4, M4, M4, M4, M4},
     .background = BACKGROUND_KND::QZ_04,
     .stamina = {8, 10, 12, 15},
     .grid_y = {5, 7, 7, 3, 3}},
    {.label = "STAGE_05",
     .team = {M1, M2, M3, M4, M1},
     .background = BACKGROUND_KND::QZ_05,
     .stamina = {10, 12, 15, 18},
     .grid_y = {5, 5, 5, 5, 5}},
    {.label = "STAGE_FINAL",
     .team = {M6, M6, M6, M6, M6},
     .background = BACKGROUND_KND::QZ_06,
     .stamina = {12, 15, 18, 20},
     .grid_y = {6, 6, 6, 6, 6}},
    {.label = "STAGE_EX",
     .team = {M9, M9, M9, M9, M9},
     .background = BACKGROUND_KND::QZ_EX,
     .stamina = {14, 16, 18, 20},
     .grid_y = {9, 9, 9, 9, 9}},
};

// One arc: the label used in its stage names, the unit its stages require, and the functions that
// build its groups. Position g in groups is paired with group_rules[g], so both must keep the same
// order.
struct ArcRule {
    const char* label;
    CHAR_DATA_battle::UNIT_KND required;
    std::array<Group (*)(), 7> groups;
};

// The order of the arcs decides the stage keys: the first arc takes the first 35 and the second
// the next 35.
const ArcRule arc_rules[2] = {
    {.label = "藪雨編",
     .required = CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE,
     .groups = {yabusame_01, yabusame_02, yabusame_03, yabusame_04, yabusame_05, yabusame_final, yabusame_ex}},
    {.label = "玄鳥編",
     .required = CHAR_DATA_battle::UNIT_KND::TSUBAKURA_QZ,
     .groups = {tsubakura_01, tsubakura_02, tsubakura_03, tsubakura_04, tsubakura_05, tsubakura_final, tsubakura_ex}},
};

// Indexed by difficulty. The step from HARD to UNREAL goes from 2 straight to 4.
constexpr std::uint8_t tiers[4] = {0, 1, 2, 4};
constexpr GAME_define::SPELL_FRAME free_frames[4] = {
    GAME_define::SPELL_FRAME::FREE_SPELL_01, GAME_define::SPELL_FRAME::FREE_SPELL_02,
    GAME_define::SPELL_FRAME::FREE_SPELL_03, GAME_define::SPELL_FRAME::FREE_SPELL_04};

// Adds one enemy for difficulty index d, where 0 is EASY and 3 is UNREAL. Every difficulty gets
// level, tier, position and any fixed stats; role, abilities, spells and immunity come only after
// the early return.
void add_enemy(std::vector<Enemy_dat_T>& list, const Entry& entry, std::size_t d, bool boss) {
    // The reference points into the list, so nothing else may be added to it while this enemy is
    // being filled.
    Enemy_dat_T& enemy = list.emplace_back(entry.knd, entry.lv.at(d));
    enemy.Tier = tiers[d];
    enemy.position = entry.band.at(d);
    // Only `own` (-1) leaves the field as constructed. With hp {100, 300, own, 4000}, HARD keeps
    // the unit's value and the other three are overwritten; a 0 in the table would be written as
    // 0.
    if (entry.hp.at(d) != own) enemy.SP_MAX_HP = entry.hp.at(d);
    if (entry.atk.at(d) != own) enemy.SP_ATK = entry.atk.at(d);
    if (entry.s_atk.at(d) != own) enemy.SP_S_ATK = entry.s_atk.at(d);
    if (entry.spd.at(d) != own) enemy.SP_SPD = entry.spd.at(d);
    // Table values for role, abilities and spells have no effect below UNREAL.
    if (d != 3) return;
    enemy.role_knd = entry.role;
    for (std::int32_t slot = 0; slot < 4; ++slot) {
        enemy.SP_ability_knd[slot] = entry.abilities.at(static_cast<std::size_t>(slot));
    }
    for (std::size_t f = 0; f < 4; ++f) {
        // None and Nothing differ here: None skips the frame, while Nothing is passed on to
        // set_own_spell at level 100. own_spells(2, 2) therefore touches the second free frame
        // only.
        if (entry.spells.at(f) != Sp::None) set_own_spell(enemy, free_frames[f], entry.spells.at(f), 100);
    }
    // Since the lower difficulties have already returned, a boss gets this on UNREAL alone.
    if (boss) set_status_immunity(enemy);
}

}  // namespace

void Set_STAGE_QZ() {
    // The key is never looked up per stage; it just grows by one for each chapter. STAGE_KND must
    // therefore list these stages without gaps, by arc, then group, then chapter. Counting from 4,
    // chapter 05 of the second arc's group 03 is 4 + 35 + 10 + 4 = 53.
    std::int32_t key = static_cast<std::int32_t>(STAGE_KND::BN_QZ_YABUSAME_01_01);
    for (const ArcRule& arc : arc_rules) {
        for (std::size_t g = 0; g < 7; ++g) {
            const GroupRule& rule = group_rules[g];
            // One call builds all five chapters. The local keeps them alive for the references
            // taken in the loop below.
            const Group chapters = arc.groups.at(g)();
            for (std::size_t c = 0; c < 5; ++c, ++key) {
                const Stage& table = chapters.at(c);
                const auto stage_knd = static_cast<STAGE_KND>(key);
                STAGE_DAT_T& stage = add_stage(stage_knd);
                stage.name = fmt::format("翠環霞巡譚：{}：{}：CHAPTER_{:02}", arc.label, rule.label, c + 1);
                stage.stage_info = table.info;
                stage.stage_size_Y = rule.grid_y.at(c);
                // The width follows from the height and is always odd: y = 3 gives 7 x 3 and y = 9
                // gives 19 x 9.
                stage.stage_size_X = static_cast<std::uint8_t>(2 * rule.grid_y.at(c) + 1);
                stage.unit_num = rule.team.at(c);
                // The first arc's last EX chapter is the one stage that does not use its group's
                // background.
                stage.back_ground_knd =
                    stage_knd == STAGE_KND::BN_QZ_YABUSAME_EX_05 ? BACKGROUND_KND::QZ_EX_01 : rule.background;
                // The tables go by index, so PLAY_DIFFS must run EASY, NORMAL, HARD, UNREAL to
                // match them.
                for (std::size_t d = 0; d < 4; ++d) stage.Stamina.at(PLAY_DIFFS[d]) = rule.stamina.at(d);

                // Every chapter 05 is the group's boss, immune to every status on UNREAL.
                const bool boss = c == 4;
                for (std::size_t d = 0; d < 4; ++d) {
                    auto& list = stage.e_dat.at(PLAY_DIFFS[d]);
                    list.reserve(table.roster.size() * static_cast<std::size_t>(table.repeat));
                    // The roster is added whole each time, so A, B, C with repeat 2 gives A, B, C,
                    // A, B, C.
                    for (int r = 0; r < table.repeat; ++r) {
                        for (const Entry& entry : table.roster) add_enemy(list, entry, d, boss);
                    }
                }
                stage.Need_Unit.push_back(arc.required);

                // Two stages of the first arc get a Bom_Num of 0; the others keep what add_stage
                // gave them.
                if (stage_knd == STAGE_KND::BN_QZ_YABUSAME_05_01 || stage_knd == STAGE_KND::BN_QZ_YABUSAME_05_02) {
                    stage.Bom_Num = 0;
                }
                // The first arc's last stage grants the unit that the second arc requires.
                if (stage_knd == STAGE_KND::BN_QZ_YABUSAME_EX_05) {
                    stage.Clear_Item_list.at(DIFF_KND::EASY)
                        .emplace_back(CHAR_DATA_battle::UNIT_KND::TSUBAKURA_QZ, false, 1, 100.0f);
                }
                // It receives only the key, so whatever it reads of this stage must already be in
                // the catalogue. Here the enemy lists are complete.
                Set_EXP_MONEY(stage_knd);

                auto& missions = stage.Mission_dat.at(DIFF_KND::UNREAL);
                // Clearing first leaves exactly the table's three missions on UNREAL, each with
                // 100 GEM_STONE. The missions of the other difficulties are not touched here.
                missions.clear();
                for (MISSION_KND m : table.unreal_missions) {
                    missions.emplace_back(m, ITEM_DATA::ITEM_KND::GEM_STONE, 100);
                }
            }
        }
    }
}

}  // namespace STAGE_DAT
