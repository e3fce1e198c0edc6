// The four daily farming stages: money, experience, ZBC and DISC. No stamina, one attempt a day by default.
#include <array>

#include "catalog/stages/stage_catalog.h"

namespace STAGE_DAT {

namespace {

using CHAR_DATA_battle::UNIT_KND;
using GAME_DATA::DIFF_KND;
using It = ITEM_DATA::ITEM_KND;
using Ab = Ability_State::ABILITY_KND;

// One row per stage, with only what differs between the four; the shared settings and the choice
// of enemies and drops are in Set_STAGE_DAILY.
struct DailyStage {
    STAGE_KND key;
    const char* name;
    const char* info;
    std::uint8_t size_X;
    std::uint8_t size_Y;
    const char* limit_path;
};

// A row is not enough to add a stage: the switch in Set_STAGE_DAILY decides on its key what
// enemies and drops it gets.
const DailyStage daily_stages[] = {
    {.key = STAGE_KND::DY_MONEY_01,
     .name = "金持ちの記憶【金儲け】",
     .info = "ガッポガポやで\n難易度が高くなるほど総獲得金は増えるけど、難しくなるよー",
     .size_X = 9,
     .size_Y = 4,
     .limit_path = "Root/DAILY/MONEY"},
    {.key = STAGE_KND::DY_EXP_01,
     .name = "経験の記憶【EXP稼ぎ】",
     .info = "サーチアンドデストロイですわ\n難易度が高い程敵のＨＰも高いからちょうどいい難易度を選ぼーう",
     .size_X = 9,
     .size_Y = 4,
     .limit_path = "Root/DAILY/EXP"},
    {.key = STAGE_KND::ZBC_01,
     .name = "変異の記憶【ＺＢＣ入手】",
     .info = "ＺＢＣがちょっと入手できるぞー",
     .size_X = 7,
     .size_Y = 3,
     .limit_path = "Root/DAILY/ZBC"},
    {.key = STAGE_KND::DISC_01,
     .name = "深化の記憶【ＤＩＳＣ入手】",
     .info =
         "ＤＩＳＣが入手できるといいねー\nＤとＣが欲しかったらＥＡＳＹ\nＢが欲しかったらＮＯＲＭＡＬ\nＡが欲しかったら"
         "ＨＡＲＤ\nＳが欲しかったらＵＮＲＥＡＬ\nがそれぞれ効率がいいよー",
     .size_X = 7,
     .size_Y = 3,
     .limit_path = "Root/DAILY/DISC"},
};

// A team of fleeing ghosts that take one damage per hit; per difficulty EASY..UNREAL.
struct GhostTeam {
    // Also the divisor to keep in mind when tuning, since the reward below is paid per ghost and
    // not per team.
    std::int32_t count;
    std::uint16_t lv;
    // With one damage per hit this is the number of hits a ghost withstands, so small numbers are
    // intended.
    std::int32_t hp;
    std::int32_t reward;  // money or experience per ghost
};
// Totals are count times reward: 10000, 15000, 20000 and 30600 money. The reward per ghost falls
// while the total rises, as the stage text promises, so check the product when changing either
// number.
constexpr GhostTeam money_ghosts[4] = {{1, 1, 3, 10000}, {3, 25, 4, 5000}, {5, 50, 5, 4000}, {9, 100, 5, 3400}};
// Here the reward per ghost rises as well, giving totals of 5000, 18000, 35000 and 72000
// experience.
constexpr GhostTeam exp_ghosts[4] = {{1, 1, 3, 5000}, {3, 25, 4, 6000}, {5, 50, 5, 7000}, {9, 100, 5, 8000}};

// Taking the table as a reference to an array of exactly four makes the compiler refuse a table
// with a difficulty too few or too many.
void add_ghosts(STAGE_DAT_T& stage, UNIT_KND knd, const GhostTeam (&teams)[4], bool pays_money) {
    for (std::size_t d = 0; d < 4; ++d) {
        const GhostTeam& team = teams[d];
        // Relies on a new record already having a list for each of PLAY_DIFFS, since at() throws
        // on a missing key and does not add one.
        auto& list = stage.e_dat.at(PLAY_DIFFS[d]);
        for (std::int32_t i = 0; i < team.count; ++i) {
            // The reference is used only until the next emplace_back, which may move the list's
            // elements.
            Enemy_dat_T& enemy = list.emplace_back(knd, team.lv);
            enemy.position = CHAR_DATA_battle::POSITION_KND::RANDUM;
            enemy.SP_MAX_HP = team.hp;
            enemy.SP_AVD = 50.0f;
            // Slots 0 and 1 are overwritten on the enemy; the other ability slots stay as the
            // constructor left them.
            enemy.SP_ability_knd[0] = Ab::ONE_DAMAGE;
            enemy.SP_ability_knd[1] = Ab::ESCAPE_4_25;
            (pays_money ? enemy.Kill_MONEY : enemy.Kill_EXP) = team.reward;
        }
    }
}

// Two passes, each adding one enemy to EASY, NORMAL and HARD and the three kinds to UNREAL.
void add_trio(STAGE_DAT_T& stage, const std::array<UNIT_KND, 3>& kinds) {
    constexpr std::uint16_t levels[4] = {10, 25, 50, 100};
    constexpr std::uint8_t tiers[4] = {0, 1, 2, 3};
    // The pass is the outer loop, so UNREAL lists the three kinds in order and then the same three
    // again, not in pairs.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t d = 0; d < 4; ++d) {
            auto& list = stage.e_dat.at(PLAY_DIFFS[d]);
            for (std::size_t k = 0; k < 3; ++k) {
                // On the first three difficulties only the kind with the difficulty's own index is
                // kept: EASY takes kinds[0], NORMAL kinds[1], HARD kinds[2]. UNREAL (d = 3) skips
                // nothing. Over both passes that makes 2, 2, 2 and 6 enemies.
                if (d < 3 && k != d) continue;
                Enemy_dat_T& enemy = list.emplace_back(kinds.at(k), levels[d]);
                enemy.position = CHAR_DATA_battle::POSITION_KND::RANDUM;
                enemy.Tier = tiers[d];
            }
        }
    }
}

struct Drop {
    It item;
    std::int32_t num;
    float rate;
};
using DropLists = std::array<std::vector<Drop>, 4>;

// Four empty lists. The money stage still goes through append_drops, because that is where the
// skip ticket is added.
const DropLists money_drops = {};
const DropLists exp_drops = {{
    {{It::BATTLE_EXP_100, 25, 100.0f}},
    {{It::BATTLE_EXP_1000, 7, 100.0f}},
    {{It::BATTLE_EXP_5000, 3, 100.0f}},
    {{It::BATTLE_EXP_10000, 3, 100.0f}},
}};
// The same item appears several times with falling rates. append_drops copies each as its own
// entry and merges none, so EASY has one ZBC_B at 100 and another at 50, not two at one rate.
const DropLists zbc_drops = {{
    {{It::ZBC_B, 1, 100.0f}, {It::ZBC_B, 1, 50.0f}},
    {{It::ZBC_B, 2, 100.0f}, {It::ZBC_B, 1, 50.0f}, {It::ZBC_B, 1, 25.0f}},
    {{It::ZBC_B, 3, 100.0f}, {It::ZBC_B, 1, 50.0f}, {It::ZBC_B, 1, 25.0f}, {It::ZBC_B, 1, 10.0f}},
    {{It::ZBC_B, 3, 100.0f},
     {It::ZBC_B, 1, 75.0f},
     {It::ZBC_B, 1, 50.0f},
     {It::ZBC_B, 1, 25.0f},
     {It::ZBC_R, 1, 10.0f}},
}};
// DISC_UP_D, C, B, A, S counts per difficulty, all certain.
constexpr std::int32_t disc_counts[4][5] = {{16, 8, 2, 1, 1}, {8, 4, 4, 1, 1}, {8, 4, 2, 2, 1}, {4, 2, 1, 1, 2}};

// Pairs column i of disc_counts with discs[i], so both must keep the order D, C, B, A, S. For
// UNREAL the row {4, 2, 1, 1, 2} becomes five entries, the last being two DISC_UP_S at 100.
DropLists disc_drops() {
    constexpr It discs[5] = {It::DISC_UP_D, It::DISC_UP_C, It::DISC_UP_B, It::DISC_UP_A, It::DISC_UP_S};
    DropLists lists;
    for (std::size_t d = 0; d < 4; ++d) {
        for (std::size_t i = 0; i < 5; ++i) lists.at(d).push_back({discs[i], disc_counts[d][i], 100.0f});
    }
    return lists;
}

// Adds to what the stage already has and clears nothing, so a second call on one stage would add a
// second ticket per difficulty.
void append_drops(STAGE_DAT_T& stage, const DropLists& lists) {
    for (std::size_t d = 0; d < 4; ++d) {
        auto& drops = stage.Drop_Item_list.at(PLAY_DIFFS[d]);
        for (const Drop& drop : lists.at(d)) drops.emplace_back(drop.item, drop.num, drop.rate);
    }
    // Every daily victory also pays a skip ticket.
    for (auto d : PLAY_DIFFS) stage.Drop_Item_list.at(d).emplace_back(It::STAGE_SKIP_TICKET, 1, 100.0f);
}

// The ghost stages replace the defaults of every difficulty: escapes spoil a mission here.
void set_ghost_missions(STAGE_DAT_T& stage) {
    // Drops the lists the record was created with, so none of the default missions remains beside
    // the three below.
    stage.Mission_dat.clear();
    for (auto d : base::enum_values<DIFF_KND>()) {
        // num is an enumerator like the others to enum_values; without the skip a mission list
        // would be stored under it.
        if (d == DIFF_KND::num) continue;
        // Three missions at 30 stones each make 90 per difficulty.
        stage.Mission_dat[d] = {MISSION_REWARD_DAT_T(MISSION_KND::NON_DEATH, It::GEM_STONE, 30),
                                MISSION_REWARD_DAT_T(MISSION_KND::TURN_05, It::GEM_STONE, 30),
                                MISSION_REWARD_DAT_T(MISSION_KND::NO_ONE_ESCAPE, It::GEM_STONE, 30)};
    }
}

}  // namespace

void Set_STAGE_DAILY() {
    for (const DailyStage& row : daily_stages) {
        // The record is in the catalogue from here on and is filled in place; a key that is
        // already present throws before anything of this row is written.
        STAGE_DAT_T& stage = add_stage(row.key);
        stage.name = row.name;
        stage.stage_info = row.info;
        stage.stage_size_X = row.size_X;
        stage.stage_size_Y = row.size_Y;
        stage.unit_num = GAME_DATA::BATTLE_MAMBER::MAMBER_06;
        stage.back_ground_knd = BACKGROUND_KND::Grid_World;
        stage.limit_path = row.limit_path;
        // Stamina of 0 is why Set_EXP_MONEY must not be used on these stages: it would compute 0
        // for each enemy and wipe out the rewards set by add_ghosts.
        for (auto d : PLAY_DIFFS) stage.Stamina.at(d) = 0;

        // Selects enemies and drops by key. A new row needs its own case here, or it falls into
        // the default and becomes a second DISC stage.
        switch (row.key) {
            case STAGE_KND::DY_MONEY_01:
                set_ghost_missions(stage);
                add_ghosts(stage, UNIT_KND::YUUREI_GOLD, money_ghosts, true);
                // Set on the two ghost stages only; the ZBC and DISC stages keep the record's
                // default.
                stage.Bom_Num = 0;
                append_drops(stage, money_drops);
                break;
            case STAGE_KND::DY_EXP_01:
                set_ghost_missions(stage);
                add_ghosts(stage, UNIT_KND::YUUREI_METAL, exp_ghosts, false);
                stage.Bom_Num = 0;
                append_drops(stage, exp_drops);
                break;
            case STAGE_KND::ZBC_01:
                add_trio(stage, {UNIT_KND::YOUSEI_SLASH, UNIT_KND::YOUSEI_SHIKI_SLASH, UNIT_KND::YOUSEI_BIG_SLASH});
                append_drops(stage, zbc_drops);
                break;
            default:  // DISC_01
                add_trio(stage, {UNIT_KND::INK_BIRD, UNIT_KND::TRI_ELEMENT, UNIT_KND::LARGE_INK_CORE});
                append_drops(stage, disc_drops());
                break;
        }
    }
}

}  // namespace STAGE_DAT
