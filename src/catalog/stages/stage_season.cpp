// The April Fool's stage: one REI_KUN at four strengths; the first EASY victory gives the unit itself.
#include "catalog/stages/stage_catalog.h"

namespace STAGE_DAT {

namespace {

using CHAR_DATA_battle::UNIT_KND;
using GAME_DATA::DIFF_KND;
using It = ITEM_DATA::ITEM_KND;
using Ab = Ability_State::ABILITY_KND;

struct SeasonEnemy {
    std::uint16_t lv;
    std::uint8_t tier;
    std::int32_t atk;
    std::int32_t hp;
    float disc_rate;  // percent chance of the disc drop
};
// Row i belongs to PLAY_DIFFS[i], from EASY to UNREAL. The loops below pair the two by index
// alone, so a change of order in either one moves levels, stats and drop rates to another
// difficulty.
constexpr SeasonEnemy rei_kun[4] = {
    {.lv = 25, .tier = 1, .atk = 200, .hp = 300, .disc_rate = 5.0f},
    {.lv = 50, .tier = 2, .atk = 300, .hp = 1000, .disc_rate = 8.0f},
    {.lv = 75, .tier = 3, .atk = 350, .hp = 3000, .disc_rate = 14.0f},
    {.lv = 90, .tier = 4, .atk = 400, .hp = 18000, .disc_rate = 20.0f},
};

}  // namespace

// Needs the filled unit catalogue, because each enemy built here looks up its master record.
void Set_STAGE_SEASON() {
    STAGE_DAT_T& stage = add_stage(STAGE_KND::SEASON_04_APRIL_FOOL);
    stage.name = "四月馬鹿ステージ";
    stage.stage_info = "ハッピーエイプリルフール!!!！";
    stage.stage_size_X = 9;
    stage.stage_size_Y = 4;
    stage.unit_num = GAME_DATA::BATTLE_MAMBER::MAMBER_06;
    stage.back_ground_knd = BACKGROUND_KND::Grid_World;
    stage.Retry_flag = false;
    stage.Skip_flag = true;
    const std::int32_t stamina[4] = {10, 15, 20, 25};
    for (std::size_t d = 0; d < 4; ++d) stage.Stamina.at(PLAY_DIFFS[d]) = stamina[d];

    for (std::size_t d = 0; d < 4; ++d) {
        const SeasonEnemy& row = rei_kun[d];
        // Stats not written below stay at -1 and so come from the master record.
        Enemy_dat_T& enemy = stage.e_dat.at(PLAY_DIFFS[d]).emplace_back(UNIT_KND::REI_KUN, row.lv);
        enemy.position = CHAR_DATA_battle::POSITION_KND::FRONT;
        enemy.Tier = row.tier;
        enemy.SP_ATK = row.atk;
        enemy.SP_MAX_HP = row.hp;
    }
    // The front enemy is the one the loop above added, so this block has to follow that loop. The
    // reference stays valid because nothing is appended to the UNREAL list afterwards.
    Enemy_dat_T& unreal = stage.e_dat.at(DIFF_KND::UNREAL).front();
    unreal.SP_ability_knd[0] = Ab::INCREASE_10_SCIENCE;
    unreal.SP_ability_knd[1] = Ab::INCREASE_20_NORMAL;
    unreal.SP_ability_knd[2] = Ab::BEGIN_S_DEF_UP_LV03;
    unreal.SP_ability_knd[3] = Ab::ACT_02;
    set_own_free_spells(unreal, 100);
    set_status_immunity(unreal);

    // Assigning replaces the default 50 gems instead of adding to them. The false flag asks for
    // the unit itself, not its disc.
    stage.Clear_Item_list.at(DIFF_KND::EASY) = {ITEM_DATA::ITEM_DAT_T(UNIT_KND::REI_KUN, false, 1, 100.0f),
                                                ITEM_DATA::ITEM_DAT_T(It::GEM_STONE, 100, 100.0f)};
    // Difficulties above UNREAL are not in this list and keep the default reward of 50 gems.
    for (auto d : {DIFF_KND::NORMAL, DIFF_KND::HARD, DIFF_KND::UNREAL}) {
        stage.Clear_Item_list.at(d) = {ITEM_DATA::ITEM_DAT_T(It::GEM_STONE, 100, 100.0f)};
    }

    for (std::size_t d = 0; d < 4; ++d) {
        // Appending keeps the default drop first. EASY therefore ends with two entries: the
        // default at 1 percent, then 20 discs at 5 percent.
        stage.Drop_Item_list.at(PLAY_DIFFS[d]).emplace_back(UNIT_KND::REI_KUN, true, 20, rei_kun[d].disc_rate);
    }

    // Unlike the loops over PLAY_DIFFS, this one visits the whole map, so the unplayable
    // difficulties get these missions too. Keep the order of the three, since a mission's position
    // is its clear flag.
    for (auto& [diff, missions] : stage.Mission_dat) {
        missions = {MISSION_REWARD_DAT_T(MISSION_KND::TURN_10, It::GEM_STONE, 100),
                    MISSION_REWARD_DAT_T(MISSION_KND::TURN_12, It::GEM_STONE, 100),
                    MISSION_REWARD_DAT_T(MISSION_KND::TURN_15, It::GEM_STONE, 100)};
    }
    stage.Bom_Num = 0;
}

}  // namespace STAGE_DAT
