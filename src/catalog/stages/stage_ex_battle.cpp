// The extra battles: stand-alone challenges without stamina, retry, skip, bombs or kill rewards.
#include <optional>
#include <vector>

#include "catalog/stages/stage_catalog.h"

namespace STAGE_DAT {

namespace {

using enum CHAR_DATA_battle::UNIT_KND;
using CHAR_DATA_battle::POSITION_KND;
using CHAR_DATA_battle::ROLE_KND;
using GAME_DATA::BATTLE_MAMBER;
using GAME_DATA::DIFF_KND;
using GAME_define::RANK_KND;
using It = ITEM_DATA::ITEM_KND;
using Ab = Ability_State::ABILITY_KND;
using Mi = MISSION_KND;

// Short names for the three bands, so that an entry in the tables below fits on one line.
constexpr auto FRONT = POSITION_KND::FRONT;
constexpr auto MIDDLE = POSITION_KND::MIDDLE;
constexpr auto BACK = POSITION_KND::BACK;
// Marks a stat the table does not override: build compares hp, atk and s_atk with it and skips the
// write on a match. It has to be a number that is no real stat; 0 would not do as a silent
// default, because build writes 0 like any other override.
constexpr std::int32_t own = -1;

// One enemy on one difficulty.
struct Foe {
    // Goes to the Enemy_dat_T constructor with the unit kind, before any override is applied.
    std::uint16_t lv = 1;
    // Written for every enemy, unlike the optional fields below, so an entry that leaves it out
    // stands in FRONT.
    POSITION_KND band = FRONT;
    // Empty leaves the role the enemy was constructed with. On HARD, AOJI_QZ in the AOJI stage is
    // made a SHOOTER this way, while its EASY and NORMAL entries leave the role alone.
    std::optional<ROLE_KND> role = std::nullopt;
    // The three stats are overridden one by one. An entry such as {.lv = 115, .hp = 3300, .atk =
    // 200} sets SP_MAX_HP and SP_ATK and leaves SP_S_ATK untouched.
    std::int32_t hp = own;
    std::int32_t atk = own;
    std::int32_t s_atk = own;
};

// One row of a team: the same unit on EASY..UNREAL; the abilities are its UNREAL loadout (rule of every UNREAL
// enemy but the melon's, together with its own four spells at level 100).
struct Row {
    CHAR_DATA_battle::UNIT_KND knd = None;
    // Applies to all four difficulties, as it sits on the row and not on a Foe. Empty keeps the
    // rank the enemy was constructed with; only the AOJI stage sets it.
    std::optional<RANK_KND> rank = std::nullopt;
    // Indexed by difficulty, 0 for EASY to 3 for UNREAL. An entry left out is not skipped: it
    // yields a level 1 enemy in FRONT with no overrides.
    Foe foes[4] = {};
    // Read only for index 3 of a stage with unreal_loadouts. All four slots are then written, so a
    // shorter list would put value-initialised abilities in the remaining slots.
    std::array<Ab, 4> abilities{};
    // Number of identical enemies appended one after another, on every difficulty. 0 would drop
    // the row from the team.
    int copies = 1;
};

// Everything that differs between the extra battles; what they have in common is fixed in build.
// The entries are filled with designated initialisers, which C++ requires in declaration order, so
// moving a member here, in Row or in Foe means reordering the tables too.
struct ExStage {
    STAGE_KND key;
    // Points at a string literal, as info does, so it stays valid after the table itself is
    // destroyed.
    const char* name;
    const char* info;
    std::uint8_t size_X;
    std::uint8_t size_Y;
    // Set by hand and not tied to the size of the enemy team: the XMAS stage pairs MAMBER_02 with
    // eight enemies, HAZEWALK pairs MAMBER_09 with nine.
    BATTLE_MAMBER unit_num;
    BACKGROUND_KND background;
    // One tier per difficulty, shared by the whole team. With {1, 2, 3, 4} the enemies are tier 1
    // on EASY and tier 4 on UNREAL.
    std::array<std::uint8_t, 4> tiers;
    bool unreal_loadouts;  // abilities and own spells at level 100 on UNREAL
    // Takes effect only together with unreal_loadouts, because build leaves the loop body before
    // the immunity step when that flag is off.
    bool boss;             // the first UNREAL enemy is immune to every status
    // The order matters: enemies are appended row by row, so the boss has to be the first row.
    std::vector<Row> rows;
    // One list per difficulty, in the same order as Row::foes.
    std::vector<std::pair<It, std::int32_t>> clear_items[4];
    // The same three missions on every difficulty.
    std::array<Mi, 3> missions;
    // The gems of each mission, not of the three together: 100 here makes 300 for the whole set.
    std::int32_t mission_gems;
};

// Builds all tables afresh on each call and returns them by value, so the caller owns them and
// nothing stays in memory once it is done. The two lambdas shorten the stages whose rows follow a
// pattern; the other rows are written out in full.
std::vector<ExStage> ex_stages() {
    // Shared by the four difficulties of the XMAS stage, so a change here changes the reward of
    // all of them.
    const std::vector<std::pair<It, std::int32_t>> xmas_items = {
        {It::GEM_STONE, 100}, {It::GACHA_TICKET_UNIT_XMAS, 10}, {It::GACHA_TICKET_WORKER_XMAS, 10}};
    // The same arrangement for the HAZEWALK stage: one list, used four times.
    const std::vector<std::pair<It, std::int32_t>> hazewalk_items = {
        {It::GEM_STONE, 100}, {It::DISC_UP_S, 100}, {It::DISC_UP_A, 100}, {It::DISC_UP_B, 100},
        {It::DISC_UP_C, 100}, {It::DISC_UP_D, 100}, {It::ZBC_B, 10},      {It::ZBC_R, 10}};
    // Indexed by the position in the team, not by difficulty as Row::foes is: entry 0 belongs to
    // TENKAI_MELON, entries 1 to 3 to the three units beside it.
    const Foe melon_foes[4] = {{.lv = 30, .band = MIDDLE, .role = ROLE_KND::BLOCKER, .hp = 2200},
                               {.lv = 20, .band = FRONT, .hp = 1000},
                               {.lv = 20, .band = FRONT, .hp = 1000},
                               {.lv = 20, .band = FRONT, .hp = 1000}};
    // Copies one entry into all four difficulties, so the melon stage is equally hard on each:
    // TENKAI_MELON is level 30 with 2200 HP from EASY to UNREAL. The index must be 0 to 3, the
    // bounds of melon_foes. The abilities stay unset, which is harmless as the stage has
    // unreal_loadouts off.
    const auto melon_row = [&](CHAR_DATA_battle::UNIT_KND knd, std::size_t i) {
        Row row{.knd = knd};
        for (auto& foe : row.foes) foe = melon_foes[i];
        return row;
    };
    // The HAZEWALK team: tier 4 and levels 40 and 70 on EASY and NORMAL for all nine.
    const auto walker = [](CHAR_DATA_battle::UNIT_KND knd, POSITION_KND band, std::uint16_t hard_lv, Foe unreal,
                           std::array<Ab, 4> abilities) {
        // The callers give no band inside the UNREAL entry, so it is filled in here. Without this
        // line AOJI_QZ would stand in BACK on three difficulties and in FRONT, the default, on
        // UNREAL.
        unreal.band = band;
        // HARD takes only a level of its own and no stat overrides. KUROHEBI_QZ thus gets levels
        // 40, 70, 110 and 115, with HP 3300 and attack 200 on UNREAL alone. Rank stays empty and
        // copies stays 1.
        return Row{.knd = knd,
                   .foes = {{.lv = 40, .band = band}, {.lv = 70, .band = band}, {.lv = hard_lv, .band = band}, unreal},
                   .abilities = abilities};
    };

    // The stages are registered in this order. An entry here is all that Set_STAGE_EX_BATTLE needs
    // to build a stage, provided it has its own STAGE_KND key.
    return {
        {.key = STAGE_KND::EX_BATTLE_MELON,
         .name = "歴戦：めろん",
         .info = "生ハムを乗っけるとおいしい",
         .size_X = 11,
         .size_Y = 5,
         .unit_num = BATTLE_MAMBER::MAMBER_03,
         .background = BACKGROUND_KND::QZ_EX_01,
         .tiers = {1, 1, 1, 1},
         .unreal_loadouts = false,
         .boss = false,
         .rows = {melon_row(TENKAI_MELON, 0), melon_row(RURIRUZA_ZE, 1), melon_row(TSUBAKURA_QZ, 2),
                  melon_row(TSURUBAMI_QZ, 3)},
         .clear_items = {{{It::GEM_STONE, 100}, {It::GACHA_TICKET_UNIT_MELON, 1}},
                         {{It::GEM_STONE, 100}, {It::GACHA_TICKET_UNIT_MELON, 3}},
                         {{It::GEM_STONE, 100}, {It::GACHA_TICKET_UNIT_MELON, 6}},
                         {{It::GEM_STONE, 100}, {It::GACHA_TICKET_UNIT_MELON, 10}}},
         .missions = {Mi::NON_DEATH, Mi::TURN_08, Mi::TURN_12},
         .mission_gems = 100},
        {.key = STAGE_KND::EX_BATTLE_XMAS,
         .name = "歴戦：クリスマス戦線",
         .info = "今年のクリスマスは中止だ",
         .size_X = 11,
         .size_Y = 5,
         .unit_num = BATTLE_MAMBER::MAMBER_02,
         .background = BACKGROUND_KND::QZ_06,
         .tiers = {1, 2, 3, 4},
         .unreal_loadouts = true,
         .boss = true,
         .rows = {{.knd = CLAUSE_XMAS,
                   .foes = {{.lv = 30, .band = FRONT, .hp = 2200},
                            {.lv = 60, .band = FRONT, .hp = 4500},
                            {.lv = 80, .band = FRONT, .hp = 7000},
                            {.lv = 90, .band = FRONT, .hp = 8000, .s_atk = 200}},
                   .abilities = {Ab::INCREASE_10_TRICK, Ab::INCREASE_20_WATER, Ab::BEGIN_S_ATK_UP_LV03, Ab::ACT_02}},
                  {.knd = YUUREI_XMAS,
                   .foes = {{.lv = 20, .band = MIDDLE, .role = ROLE_KND::HEALER, .hp = 1000},
                            {.lv = 40, .band = MIDDLE, .role = ROLE_KND::HEALER, .hp = 2000},
                            {.lv = 70, .band = MIDDLE, .role = ROLE_KND::HEALER, .hp = 3000},
                            {.lv = 75, .band = MIDDLE, .role = ROLE_KND::HEALER, .hp = 5000}},
                   .abilities = {Ab::INCREASE_10_MAGIC, Ab::INCREASE_20_NORMAL, Ab::BEGIN_S_ATK_UP_LV03,
                                 Ab::STATE_UP_S_ATK_15},
                   .copies = 3},
                  {.knd = SCIENCE_D_02,
                   .foes = {{.lv = 20, .band = FRONT},
                            {.lv = 40, .band = FRONT},
                            {.lv = 65, .band = FRONT},
                            {.lv = 70, .band = FRONT, .hp = 3000}},
                   .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_DARK, Ab::BEGIN_S_ATK_UP_LV03,
                                 Ab::STATE_UP_S_ATK_15},
                   .copies = 2},
                  {.knd = SCIENCE_C_02,
                   .foes = {{.lv = 20, .band = BACK, .role = ROLE_KND::SHOOTER, .s_atk = 200},
                            {.lv = 40, .band = BACK, .role = ROLE_KND::SHOOTER, .s_atk = 300},
                            {.lv = 65, .band = BACK, .role = ROLE_KND::SHOOTER, .s_atk = 400},
                            {.lv = 70, .band = BACK, .role = ROLE_KND::SHOOTER, .hp = 2500}},
                   .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::BEGIN_S_ATK_UP_LV03,
                                 Ab::STATE_UP_S_ATK_15},
                   .copies = 2}},
         .clear_items = {xmas_items, xmas_items, xmas_items, xmas_items},
         .missions = {Mi::NON_DEATH, Mi::TURN_08, Mi::TURN_12},
         .mission_gems = 100},
        {.key = STAGE_KND::EX_BATTLE_HAZEWALK,
         .name = "歴戦：つよい翠環霞巡譚[プレ]",
         .info = "つよいやつらをたおそう",
         .size_X = 11,
         .size_Y = 5,
         .unit_num = BATTLE_MAMBER::MAMBER_09,
         .background = BACKGROUND_KND::QZ_EX,
         .tiers = {4, 4, 4, 4},
         .unreal_loadouts = true,
         .boss = false,
         .rows =
             {walker(KUROHEBI_QZ, FRONT, 110, {.lv = 115, .hp = 3300, .atk = 200},
                     {Ab::INCREASE_10_SLASH, Ab::INCREASE_20_WIND, Ab::BEGIN_ATK_UP_LV03, Ab::STATE_UP_ATK_15}),
              walker(AOJI_QZ, BACK, 109, {.lv = 110, .hp = 2800, .s_atk = 350},
                     {Ab::INCREASE_10_TRICK, Ab::INCREASE_20_WATER, Ab::BEGIN_S_ATK_UP_LV03, Ab::STATE_UP_S_ATK_15}),
              walker(NISE_TSUBAKURA_QZ, MIDDLE, 112, {.lv = 115, .hp = 3300, .atk = 300, .s_atk = 300},
                     {Ab::INCREASE_10_SHOT, Ab::INCREASE_20_NORMAL, Ab::BEGIN_ATK_UP_LV03, Ab::STATE_UP_ATK_15}),
              walker(HOOAKA_QZ, BACK, 104, {.lv = 105, .hp = 2800, .s_atk = 400},
                     {Ab::INCREASE_10_MAGIC, Ab::INCREASE_20_WATER, Ab::BEGIN_S_ATK_UP_LV03, Ab::INCREASE_20_FIRE}),
              walker(KUROJI_QZ, BACK, 103, {.lv = 105, .hp = 3300, .s_atk = 300},
                     {Ab::INCREASE_10_SLASH, Ab::INCREASE_20_WIND, Ab::BEGIN_S_ATK_UP_LV03, Ab::STATE_UP_S_ATK_15}),
              walker(CLAUSE_QZ, FRONT, 112, {.lv = 115, .hp = 6300, .s_atk = 200},
                     {Ab::INCREASE_10_TRICK, Ab::INCREASE_20_DARK, Ab::BEGIN_S_ATK_UP_LV03, Ab::STATE_UP_S_ATK_15}),
              walker(TSURUBAMI_QZ, MIDDLE, 103, {.lv = 105, .hp = 3300, .atk = 300},
                     {Ab::INCREASE_10_MAGIC, Ab::INCREASE_20_NORMAL, Ab::BEGIN_S_ATK_UP_LV03, Ab::STATE_UP_S_ATK_15}),
              walker(RURIRUZA_ZE, FRONT, 105, {.lv = 110, .hp = 5300, .atk = 250, .s_atk = 250},
                     {Ab::INCREASE_10_TRICK, Ab::INCREASE_20_NORMAL, Ab::BEGIN_S_ATK_UP_LV03, Ab::STATE_UP_S_ATK_15}),
              walker(
                  TSUBAKURA_QZ, MIDDLE, 109, {.lv = 110, .hp = 2800, .atk = 400, .s_atk = 400},
                  {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_NORMAL, Ab::BEGIN_S_ATK_UP_LV03, Ab::STATE_UP_S_ATK_15})},
         .clear_items = {hazewalk_items, hazewalk_items, hazewalk_items, hazewalk_items},
         .missions = {Mi::TURN_03, Mi::TURN_05, Mi::TURN_10},
         .mission_gems = 100},
        {.key = STAGE_KND::EX_BATTLE_KUROHEBI,
         .name = "歴戦：得手勝手な影【烏蛇】",
         .info = "つよいくろへびをたおそう",
         .size_X = 13,
         .size_Y = 6,
         .unit_num = BATTLE_MAMBER::MAMBER_06,
         .background = BACKGROUND_KND::QZ_01,
         .tiers = {4, 4, 4, 4},
         .unreal_loadouts = true,
         .boss = true,
         .rows = {{.knd = KUROHEBI_QZ,
                   .foes = {{.lv = 50, .band = MIDDLE},
                            {.lv = 95, .band = MIDDLE},
                            {.lv = 100, .band = MIDDLE, .hp = 4000},
                            {.lv = 100, .band = MIDDLE, .hp = 20000, .atk = 200}},
                   .abilities = {Ab::INCREASE_10_SLASH, Ab::INCREASE_20_WIND, Ab::BEGIN_ATK_UP_LV03, Ab::ACT_02}},
                  {.knd = YOUSEI_SLASH,
                   .foes = {{.lv = 40, .band = FRONT},
                            {.lv = 80, .band = FRONT},
                            {.lv = 100, .band = FRONT},
                            {.lv = 110, .band = FRONT, .hp = 5000}},
                   .abilities = {Ab::INCREASE_10_SLASH, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03,
                                 Ab::STATE_UP_ATK_15}},
                  {.knd = YOUSEI_MAGIC,
                   .foes = {{.lv = 40, .band = BACK},
                            {.lv = 75, .band = BACK},
                            {.lv = 100, .band = BACK},
                            {.lv = 110, .band = BACK, .hp = 5000}},
                   .abilities = {Ab::INCREASE_10_MAGIC, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03,
                                 Ab::STATE_UP_S_ATK_15}},
                  {.knd = YOUSEI_MONO,
                   .foes = {{.lv = 40, .band = FRONT},
                            {.lv = 80, .band = FRONT},
                            {.lv = 100, .band = FRONT},
                            {.lv = 110, .band = FRONT, .hp = 5000}},
                   .abilities = {Ab::INCREASE_10_STRIKE, Ab::INCREASE_20_WATER, Ab::BEGIN_ATK_UP_LV03,
                                 Ab::STATE_UP_ATK_15}},
                  {.knd = YOUSEI_SHOT,
                   .foes = {{.lv = 40, .band = MIDDLE},
                            {.lv = 75, .band = MIDDLE},
                            {.lv = 100, .band = MIDDLE},
                            {.lv = 110, .band = MIDDLE, .hp = 5000}},
                   .abilities = {Ab::INCREASE_10_SHOT, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03,
                                 Ab::STATE_UP_ATK_15}}},
         .clear_items =
             {{{It::GEM_STONE, 100}, {It::DISC_UP_D, 500}, {It::ZBC_B, 3}},
              {{It::GEM_STONE, 100}, {It::DISC_UP_C, 500}, {It::ZBC_B, 10}},
              {{It::GEM_STONE, 100}, {It::DISC_UP_B, 500}, {It::ZBC_B, 20}, {It::ZBC_R, 1}},
              {{It::GEM_STONE, 100}, {It::DISC_UP_A, 300}, {It::DISC_UP_S, 100}, {It::ZBC_B, 30}, {It::ZBC_R, 10}}},
         .missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_10},
         .mission_gems = 100},
        {.key = STAGE_KND::EX_BATTLE_AOJI,
         .name = "歴戦：意志薄弱な末っ子【za】",
         .info = "つよいあおきをたおそう",
         .size_X = 13,
         .size_Y = 6,
         .unit_num = BATTLE_MAMBER::MAMBER_06,
         .background = BACKGROUND_KND::QZ_02,
         .tiers = {4, 4, 4, 4},
         .unreal_loadouts = true,
         .boss = true,
         .rows = {{.knd = AOJI_QZ,
                   .rank = RANK_KND::S,
                   .foes = {{.lv = 55, .band = BACK},
                            {.lv = 85, .band = BACK, .hp = 3500},
                            {.lv = 105, .band = BACK, .role = ROLE_KND::SHOOTER, .hp = 6000},
                            {.lv = 105, .band = BACK, .role = ROLE_KND::SHOOTER, .hp = 15000, .s_atk = 300}},
                   .abilities = {Ab::INCREASE_10_TRICK, Ab::INCREASE_20_WATER, Ab::BEGIN_S_ATK_UP_LV03, Ab::ACT_02}},
                  {.knd = YUUREI_C,
                   .rank = RANK_KND::A,
                   .foes = {{.lv = 65, .band = MIDDLE},
                            {.lv = 90, .band = MIDDLE},
                            {.lv = 110, .band = MIDDLE, .role = ROLE_KND::SHOOTER, .s_atk = 600},
                            {.lv = 115, .band = MIDDLE, .role = ROLE_KND::SHOOTER, .hp = 4000}},
                   .abilities = {Ab::INCREASE_10_STRIKE, Ab::INCREASE_20_WATER, Ab::BEGIN_ATK_UP_LV03,
                                 Ab::STATE_UP_ATK_15}},
                  {.knd = SCIENCE_C_02,
                   .rank = RANK_KND::D,
                   .foes = {{.lv = 65, .band = FRONT},
                            {.lv = 95, .band = FRONT},
                            {.lv = 115, .band = MIDDLE, .role = ROLE_KND::SHOOTER, .s_atk = 600},
                            {.lv = 120, .band = MIDDLE, .role = ROLE_KND::SHOOTER, .hp = 4000}},
                   .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::BEGIN_S_ATK_UP_LV03,
                                 Ab::STATE_UP_S_ATK_15}},
                  {.knd = STRIKE_C_01,
                   .rank = RANK_KND::D,
                   .foes = {{.lv = 65, .band = FRONT},
                            {.lv = 95, .band = FRONT},
                            {.lv = 125, .band = FRONT, .hp = 5000, .atk = 900},
                            {.lv = 130, .band = FRONT, .hp = 4000}},
                   .abilities = {Ab::INCREASE_10_STRIKE, Ab::INCREASE_20_WATER, Ab::BEGIN_ATK_UP_LV03,
                                 Ab::STATE_UP_ATK_15}}},
         .clear_items =
             {{{It::GEM_STONE, 50}, {It::DISC_UP_D, 200}, {It::ZBC_B, 2}},
              {{It::GEM_STONE, 50}, {It::DISC_UP_C, 200}, {It::ZBC_B, 5}},
              {{It::GEM_STONE, 50}, {It::DISC_UP_B, 300}, {It::ZBC_R, 1}, {It::ZBC_B, 10}},
              {{It::GEM_STONE, 50}, {It::DISC_UP_A, 100}, {It::DISC_UP_S, 50}, {It::ZBC_R, 5}, {It::ZBC_B, 20}}},
         .missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_10},
         .mission_gems = 50},
    };
}

// Turns one table into a catalogue entry by writing through the reference add_stage returns. Team,
// rewards and missions are filled in separate passes; within the team pass the overrides have to
// follow the construction of each enemy.
void build(const ExStage& table) {
    STAGE_DAT_T& stage = add_stage(table.key);
    stage.name = table.name;
    stage.stage_info = table.info;
    stage.stage_size_X = table.size_X;
    stage.stage_size_Y = table.size_Y;
    stage.unit_num = table.unit_num;
    stage.back_ground_knd = table.background;
    stage.Retry_flag = false;
    stage.Skip_flag = false;
    // at() looks an entry up and does not create it, so the stage must already have one for each
    // play difficulty. The same holds for e_dat and Clear_Item_list below.
    for (auto d : PLAY_DIFFS) stage.Stamina.at(d) = 0;

    // One index serves PLAY_DIFFS, the foes, the tiers and the clear items, so PLAY_DIFFS must run
    // from EASY to UNREAL as the tables do.
    for (std::size_t d = 0; d < 4; ++d) {
        // Not cleared first, unlike the items and missions below. The boss check further down
        // counts on this list being empty at the start.
        auto& list = stage.e_dat.at(PLAY_DIFFS[d]);
        // Nine is the largest team, HAZEWALK's. A bigger one would still work, since the reference
        // to an enemy is not used after the next one is appended.
        list.reserve(9);
        for (const Row& row : table.rows) {
            // On each difficulty the XMAS rows give 1 + 3 + 2 + 2 = 8 enemies, with the copies of
            // a row next to each other.
            for (int copy = 0; copy < row.copies; ++copy) {
                const Foe& foe = row.foes[d];
                // Built from unit and level first; the lines after it replace single values, so
                // whatever they skip keeps its constructed value.
                Enemy_dat_T& enemy = list.emplace_back(row.knd, foe.lv);
                enemy.position = foe.band;
                enemy.Tier = table.tiers.at(d);
                if (foe.role) enemy.role_knd = *foe.role;
                if (row.rank) enemy.rank = *row.rank;
                // For YUUREI_C on HARD only the last of these three checks passes, and SP_S_ATK
                // becomes 600.
                if (foe.hp != own) enemy.SP_MAX_HP = foe.hp;
                if (foe.atk != own) enemy.SP_ATK = foe.atk;
                if (foe.s_atk != own) enemy.SP_S_ATK = foe.s_atk;
                // Index 3 is UNREAL. Lower difficulties and the melon stage end here, so
                // abilities, level 100 spells and immunity must all stay below this line.
                if (d != 3 || !table.unreal_loadouts) continue;
                for (std::int32_t slot = 0; slot < 4; ++slot) {
                    enemy.SP_ability_knd[slot] = row.abilities.at(static_cast<std::size_t>(slot));
                }
                set_own_free_spells(enemy, 100);
                // The enemy has already been appended, so a size of 1 means it is the first of the
                // team: CLAUSE_XMAS, KUROHEBI_QZ or AOJI_QZ. If a boss row had two copies, only
                // the first would be immune.
                if (table.boss && list.size() == 1) set_status_immunity(enemy);
            }
        }
    }
    for (std::size_t d = 0; d < 4; ++d) {
        auto& items = stage.Clear_Item_list.at(PLAY_DIFFS[d]);
        // Drops whatever the list held, so the rewards are exactly those of the table.
        items.clear();
        for (const auto& [item, num] : table.clear_items[d]) items.emplace_back(item, num, 100.0f);
    }
    // Walks the entries the stage already has rather than PLAY_DIFFS, so each difficulty present
    // there gets the same three missions.
    for (auto& [diff, missions] : stage.Mission_dat) {
        missions.clear();
        for (Mi m : table.missions) missions.emplace_back(m, It::GEM_STONE, table.mission_gems);
    }
    stage.Bom_Num = 0;
}

}  // namespace

// The range-for keeps the returned tables alive until the loop ends; after that only what build
// wrote into the catalogue remains.
void Set_STAGE_EX_BATTLE() {
    for (const ExStage& table : ex_stages()) build(table);
}

}  // namespace STAGE_DAT
