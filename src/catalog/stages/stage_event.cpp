// The spell-event stages: nine element stages that drop spell chips and six spell-type stages that drop
// spell-upgrade items. Kill rewards follow the stamina rule.
#include <array>
#include <vector>

#include "catalog/stages/stage_catalog.h"

namespace STAGE_DAT {

namespace {

using enum CHAR_DATA_battle::UNIT_KND;
using CHAR_DATA_battle::POSITION_KND;
using It = ITEM_DATA::ITEM_KND;
using Sp = Spell_State::SPELL_KND;

// Short names for the positions, so that the tables below can write them bare like the unit kinds,
// which come in through the using enum above.
constexpr auto RANDUM = POSITION_KND::RANDUM;
constexpr auto FRONT = POSITION_KND::FRONT;
constexpr auto MIDDLE = POSITION_KND::MIDDLE;
constexpr auto BACK = POSITION_KND::BACK;

// Aggregate for the tables: a unit kind and the position its enemy is given. Level and tier come
// from the builder, since they depend on the difficulty.
struct Unit {
    CHAR_DATA_battle::UNIT_KND knd;
    POSITION_KND band;
};

// Three units, each fielded twice on every difficulty; the first spell's chips drop on EASY and NORMAL, the
// second's on HARD and UNREAL.
struct ElementStage {
    STAGE_KND key;
    const char* name;
    // Fixed at three, which build_element_stage counts on when it reserves room for six enemies.
    Unit units[3];
    Sp first_spell;
    Sp second_spell;
};

// Order inside a row matters: units are fielded in the order written, and swapping first_spell and
// second_spell moves the chips between the lower and the upper two difficulties.
const ElementStage element_stages[] = {
    {.key = STAGE_KND::SPELL_FIRE,
     .name = "火炎の記憶",
     .units = {{MAGIC_R_02, BACK}, {SLASH_R_02, FRONT}, {YUUREI_R, MIDDLE}},
     .first_spell = Sp::IG,
     .second_spell = Sp::GUREN_KEN},
    {.key = STAGE_KND::SPELL_WATER,
     .name = "水氷の記憶",
     .units = {{STRIKE_C_01, FRONT}, {SCIENCE_C_02, MIDDLE}, {YUUREI_C, MIDDLE}},
     .first_spell = Sp::MIZU_FUUSEN,
     .second_spell = Sp::ABRASIVE_JET},
    {.key = STAGE_KND::SPELL_THUNDER,
     .name = "電雷の記憶",
     .units = {{SHOT_Y_01, BACK}, {SLASH_Y_02, FRONT}, {YUUREI_Y, MIDDLE}},
     .first_spell = Sp::THUNDER_SHOT,
     .second_spell = Sp::RAIJIN_KEN},
    {.key = STAGE_KND::SPELL_EARTH,
     .name = "土金の記憶",
     .units = {{STRIKE_B_01, FRONT}, {SHOT_B_02, BACK}, {YUUREI_B, MIDDLE}},
     .first_spell = Sp::IWA_DE_NAGURU,
     .second_spell = Sp::SHOT_GUN},
    {.key = STAGE_KND::SPELL_WIND,
     .name = "風爆の記憶",
     .units = {{SCIENCE_G_01, FRONT}, {SHOT_G_02, BACK}, {YUUREI_G, MIDDLE}},
     .first_spell = Sp::SENPUUKI,
     .second_spell = Sp::AIR_CANON},
    {.key = STAGE_KND::SPELL_SPIRIT,
     .name = "霊幻の記憶",
     .units = {{SCIENCE_P_01, RANDUM}, {STRIKE_P_02, RANDUM}, {YUUREI_P, RANDUM}},
     .first_spell = Sp::PROTON_GUN,
     .second_spell = Sp::GENSOU_KYAKU},
    {.key = STAGE_KND::SPELL_SAINT,
     .name = "光聖の記憶",
     .units = {{SCIENCE_W_01, RANDUM}, {SHOT_W_02, RANDUM}, {YUUREI_W, RANDUM}},
     .first_spell = Sp::MAME_DENKYUU,
     .second_spell = Sp::CHARGE_BEAM},
    {.key = STAGE_KND::SPELL_DARK,
     .name = "闇冥の記憶",
     .units = {{STRIKE_D_01, RANDUM}, {SCIENCE_D_02, RANDUM}, {YUUREI_D, RANDUM}},
     .first_spell = Sp::YAMIUCHI,
     .second_spell = Sp::POISON_GAS},
    {.key = STAGE_KND::SPELL_NORMAL,
     .name = "無无の記憶",
     .units = {{STRIKE_N_01, RANDUM}, {SLASH_N_02, RANDUM}, {YUUREI_N, RANDUM}},
     .first_spell = Sp::SEIKEN_ZUKI,
     .second_spell = Sp::NI_NO_KEN},
};

// Each unit once, the same roster on every difficulty; the drops are the type's upgrade items of ranks 1..3.
struct TypeStage {
    STAGE_KND key;
    const char* name;
    // A vector because rosters differ in size, from three units for TRICK to seven for SHOT. The
    // size also sets each enemy's share of the kill rewards.
    std::vector<Unit> units;
    It rank_1;
    It rank_2;
    It rank_3;
};

// The vectors are built during static initialisation, so Set_STAGE_EVENT must not be called from a
// static initialiser in another source file, where this table may not exist yet.
const TypeStage type_stages[] = {
    {.key = STAGE_KND::SPELL_STRIKE,
     .name = "打撃の記憶",
     .units =
         {{STRIKE_P_02, FRONT}, {STRIKE_B_01, MIDDLE}, {STRIKE_C_01, MIDDLE}, {STRIKE_D_01, BACK}, {STRIKE_N_01, BACK}},
     .rank_1 = It::SU_RANK_01_STRIKE,
     .rank_2 = It::SU_RANK_02_STRIKE,
     .rank_3 = It::SU_RANK_03_STRIKE},
    {.key = STAGE_KND::SPELL_SLASH,
     .name = "斬撃の記憶",
     .units = {{SLASH_N_02, FRONT},
               {SLASH_R_02, FRONT},
               {SLASH_Y_02, FRONT},
               {YOUSEI_SLASH, MIDDLE},
               {YOUSEI_SHIKI_SLASH, MIDDLE},
               {YOUSEI_BIG_SLASH, MIDDLE}},
     .rank_1 = It::SU_RANK_01_SLASH,
     .rank_2 = It::SU_RANK_02_SLASH,
     .rank_3 = It::SU_RANK_03_SLASH},
    {.key = STAGE_KND::SPELL_SHOT,
     .name = "射撃の記憶",
     .units = {{SHOT_B_02, FRONT},
               {SHOT_G_02, FRONT},
               {SHOT_W_02, FRONT},
               {SHOT_Y_01, MIDDLE},
               {YOUSEI_SHOT, MIDDLE},
               {YOUSEI_SHIKI_SHOT, BACK},
               {YOUSEI_BIG_SHOT, BACK}},
     .rank_1 = It::SU_RANK_01_SHOT,
     .rank_2 = It::SU_RANK_02_SHOT,
     .rank_3 = It::SU_RANK_03_SHOT},
    {.key = STAGE_KND::SPELL_MAGIC,
     .name = "呪文の記憶",
     .units = {{MAGIC_R_02, FRONT}, {YOUSEI_MAGIC, FRONT}, {YOUSEI_SHIKI_MAGIC, FRONT}, {YOUSEI_BIG_MAGIC, FRONT}},
     .rank_1 = It::SU_RANK_01_MAGIC,
     .rank_2 = It::SU_RANK_02_MAGIC,
     .rank_3 = It::SU_RANK_03_MAGIC},
    {.key = STAGE_KND::SPELL_SCIENCE,
     .name = "科学の記憶",
     .units = {{SCIENCE_C_02, FRONT},
               {SCIENCE_D_02, FRONT},
               {SCIENCE_G_01, MIDDLE},
               {SCIENCE_P_01, MIDDLE},
               {SCIENCE_W_01, BACK}},
     .rank_1 = It::SU_RANK_01_SCIENCE,
     .rank_2 = It::SU_RANK_02_SCIENCE,
     .rank_3 = It::SU_RANK_03_SCIENCE},
    {.key = STAGE_KND::SPELL_TRICK,
     .name = "奇術の記憶",
     .units = {{LARGE_INK_CORE, FRONT}, {INK_BIRD, MIDDLE}, {TRI_ELEMENT, BACK}},
     .rank_1 = It::SU_RANK_01_TRICK,
     .rank_2 = It::SU_RANK_02_TRICK,
     .rank_3 = It::SU_RANK_03_TRICK},
};

// The part shared by both kinds of stage.
STAGE_DAT_T& add_event_stage(STAGE_KND key, const char* name, const char* info) {
    // Creates the record and returns it for the caller to add enemies and drops. It leaves the
    // kill rewards alone, because they need the enemy count, which is not known here.
    STAGE_DAT_T& stage = add_stage(key);
    stage.name = name;
    stage.stage_info = info;
    stage.stage_size_X = 9;
    stage.stage_size_Y = 4;
    stage.unit_num = GAME_DATA::BATTLE_MAMBER::MAMBER_06;
    stage.back_ground_knd = BACKGROUND_KND::Grid_World;
    // EASY to UNREAL in the order of PLAY_DIFFS. Set_EXP_MONEY reads these at the end of both
    // builders, so a change here also scales experience and money.
    const std::int32_t stamina[4] = {5, 10, 15, 20};
    for (std::size_t d = 0; d < 4; ++d) stage.Stamina.at(PLAY_DIFFS[d]) = stamina[d];
    return stage;
}

// Fields the roster, adds the chip drops and only then computes rewards. Tier is not set, so these
// enemies keep the default, unlike those of the type stages.
void build_element_stage(const ElementStage& row) {
    STAGE_DAT_T& stage = add_event_stage(row.key, row.name, "スペルチップが入手できるといいね～");
    constexpr std::uint16_t levels[4] = {10, 25, 50, 100};
    for (std::size_t d = 0; d < 4; ++d) {
        auto& list = stage.e_dat.at(PLAY_DIFFS[d]);
        // Three units times two copies; reserving saves regrowing the list and does not limit it.
        list.reserve(6);
        // The whole roster is added and then added again, so the copies of a unit stand three
        // places apart.
        for (int copy = 0; copy < 2; ++copy) {
            for (const Unit& unit : row.units) list.emplace_back(unit.knd, levels[d]).position = unit.band;
        }
    }
    // One chip of each frame 0..3.
    const Sp spells[4] = {row.first_spell, row.first_spell, row.second_spell, row.second_spell};
    // The rate starts over with the second spell: 1 and 3 for the first on EASY and NORMAL, then 1
    // and 3 for the second on HARD and UNREAL. On this scale 100 is certain.
    const float rates[4] = {1.0f, 3.0f, 1.0f, 3.0f};
    for (std::size_t d = 0; d < 4; ++d) {
        auto& drops = stage.Drop_Item_list.at(PLAY_DIFFS[d]);
        // Gives four entries per difficulty that differ only in frame. On NORMAL that is frames 0
        // to 3 of first_spell, one chip each, at rate 3.
        for (int frame = 0; frame < 4; ++frame) drops.emplace_back(spells[d], frame, 1, rates[d]);
    }
    // Must stay last, since it divides by the number of enemies in the list. On EASY, stamina 5
    // gives 180 experience over six enemies, so 30 each.
    Set_EXP_MONEY(row.key);
}

// One line of the drop plan shared by the six type stages. It names a rank and not an item, so one
// table serves them all; build_type_stage turns the rank into the stage's own item.
struct TypeDrop {
    int rank;  // 1..3 the stage's type item of that rank, 0 the three all-type items
    std::int32_t num;
    float rate;
};
// Indexed by difficulty, EASY first. A rank may occur several times with different amounts: UNREAL
// has rank 3 as 10 at rate 100, 10 at 50 and 20 at 10, and each stays an entry of its own.
const std::vector<TypeDrop> type_drops[4] = {
    {{1, 5, 50.0f}, {2, 5, 50.0f}, {3, 5, 50.0f}, {0, 1, 10.0f}},
    {{1, 5, 100.0f}, {1, 10, 50.0f}, {1, 15, 10.0f}, {2, 5, 10.0f}, {3, 5, 10.0f}, {0, 1, 20.0f}},
    {{1, 5, 100.0f}, {2, 5, 100.0f}, {2, 10, 50.0f}, {2, 15, 10.0f}, {3, 5, 10.0f}, {0, 1, 50.0f}},
    {{1, 5, 100.0f}, {2, 5, 100.0f}, {3, 10, 100.0f}, {3, 10, 50.0f}, {3, 20, 10.0f}, {0, 1, 100.0f}},
};

// Same sequence as the element stages, but each unit is fielded once, the tier follows the
// difficulty and the drops come from type_drops.
void build_type_stage(const TypeStage& row) {
    STAGE_DAT_T& stage = add_event_stage(row.key, row.name, "スペル強化アイテムげっとー");
    // The top level is 90 here against 100 in the element stages, so the two arrays are not
    // interchangeable.
    constexpr std::uint16_t levels[4] = {10, 25, 50, 90};
    // Tiers start at 1, so even EASY sets one explicitly.
    constexpr std::uint8_t tiers[4] = {1, 2, 3, 4};
    for (std::size_t d = 0; d < 4; ++d) {
        auto& list = stage.e_dat.at(PLAY_DIFFS[d]);
        list.reserve(row.units.size());
        for (const Unit& unit : row.units) {
            Enemy_dat_T& enemy = list.emplace_back(unit.knd, levels[d]);
            enemy.position = unit.band;
            enemy.Tier = tiers[d];
        }
    }
    // None only fills index 0, so that a rank of 1 to 3 can be used as the index without
    // subtracting. Rank 0 takes the other branch below and does not read it.
    const std::array<It, 4> ranks = {It::None, row.rank_1, row.rank_2, row.rank_3};
    for (std::size_t d = 0; d < 4; ++d) {
        auto& drops = stage.Drop_Item_list.at(PLAY_DIFFS[d]);
        for (const TypeDrop& drop : type_drops[d]) {
            // Rank 0 expands into three entries with the same amount and rate. EASY's four lines
            // thus become six drops: the three type items at rate 50 and the three all-type items
            // at rate 10.
            if (drop.rank == 0) {
                for (It all : {It::SU_RANK_01_ALL, It::SU_RANK_02_ALL, It::SU_RANK_03_ALL}) {
                    drops.emplace_back(all, drop.num, drop.rate);
                }
            } else {
                // at() throws on a rank above 3, so a mistyped table line stops the fill and does
                // not read past the array.
                drops.emplace_back(ranks.at(static_cast<std::size_t>(drop.rank)), drop.num, drop.rate);
            }
        }
    }
    // Shares depend on the roster: on UNREAL the four MAGIC units give 720 / 4 = 180 experience
    // and 1000 / 4 = 250 money each. Adding a unit to a row lowers what each enemy pays and leaves
    // the total about the same.
    Set_EXP_MONEY(row.key);
}

}  // namespace

// Each row becomes one finished stage before the next begins. A key already in the catalogue
// throws out of the loop, leaving the stages built so far in place.
void Set_STAGE_EVENT() {
    for (const ElementStage& row : element_stages) build_element_stage(row);
    for (const TypeStage& row : type_stages) build_type_stage(row);
}

}  // namespace STAGE_DAT
