// The player store: the live player record and event record and every accessor of them. All state is static and
// lives for the process; accessors clamp to the record's limits and hand out the live entries, never copies.
// Nothing here writes a file: a caller that commits a change calls Save_SaveData itself.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/stages/stage_kinds.h"
#include "record/event_record.h"
#include "record/mission_kinds.h"
#include "record/player_record.h"

namespace SAVE_DAT_scr {

// Statics, with their values when the class is first used.
inline std::int32_t Now_Event_ver = 20220101;
inline EventPtr EVENT_SAVE_DAT;
inline std::shared_ptr<LAYOUT_SAVE_T> LAYOUT_DAT;
inline bool SAVE_Upload_Finish_flag = true;
inline bool SAVE_Upload_Success_flag = true;
inline const std::array<std::int32_t, 9> MAIN_SAVE_VERSION{2050, 2041, 2040, 2030, 2025, 2012, 2010, 2005, 2000};
inline const std::string MAIN_SAVE_NAME = "Virelle_save";
inline const std::array<std::int32_t, 2> EVENT_SAVE_VERSION{2025, 0};
inline const std::string EVENT_SAVE_NAME = "Virelle_Event_save";
inline bool LOAD_FINISH_flag = false;
inline RecordPtr SAVE_DAT;
inline bool BACKUP_NOT_FOUND_flag = false;
inline bool SAVE_LOAD_FAILD_flag = false;
inline std::int32_t LOAD_BACKUP_DATE = 0;
// The last load found a file it could not read and no backup to put in its place: the damaged file was kept and
// that part of the record started anew.
inline bool DAMAGED_NOT_RESTORED_flag = false;
// The last load found a save stopped part-way whose new files could not all be kept: the game goes on from the save
// before it.
inline bool SAVE_NOT_KEPT_flag = false;
inline std::int32_t POPULAR_LV = 0;
inline std::int32_t POPULAR_REM = 0;

// The live record; std::logic_error before the store has made one.
PLAYER_DAT_0_2_50_T& live();
RecordPtr OUT_SAVE_DAT();
// The store's wake-up: a new-game record and a new event record.
void Create_Records();

// Currencies and pooled values.
std::int32_t GEM();
void GEM(std::int64_t value);
std::int32_t CAFE_MONEY();
void CAFE_MONEY(std::int64_t value);
std::int32_t BATTLE_MONEY();
void BATTLE_MONEY(std::int64_t value);  // a rise also counts toward the battle-money achievements
std::int32_t UNIT_EXP();
void UNIT_EXP(std::int64_t value);
std::int32_t AD_POWER();
void AD_POWER(std::int64_t value);

// Stamina.
std::int32_t NOW_STAMINA();
void NOW_STAMINA(std::int64_t value);
std::int32_t MAX_STAMINA();
TimePtr STAMINA_Update_TIME();
void STAMINA_Update_TIME(TimePtr value);

// Items.
std::int32_t get_ITEM_NORMAL(ITEM_DATA::ITEM_KND item_knd);
bool Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND item_knd, std::int64_t val);
// How many of one item kind the record holds at most: the catalogue's cap within the slot's width, 999 for a kind
// the catalogue does not know.
std::int32_t Item_cap(ITEM_DATA::ITEM_KND item_knd);
// A local post holding `count` pieces that did not fit under the item's cap, kept for seven days.
void Post_over_limit(ITEM_DATA::ITEM_KND item_knd, std::int32_t count);
std::int32_t get_ITEM_DISC(GAME_define::RANK_KND rank);
bool add_ITEM_DISC(GAME_define::RANK_KND rank, std::int64_t val);
std::int32_t get_ITEM_SPELL_UPGRADE_ALL(std::int32_t rank);
std::int32_t get_ITEM_SPELL_UPGRADE_TYPE(Spell_State::TYPE_KND type_knd, std::int32_t rank);
ChipPtr get_ITEM_SPELL_CHIP(Spell_State::SPELL_KND spell_knd);
bool add_ITEM_SPELL_CHIP(Spell_State::SPELL_KND spell_knd, std::int32_t frame_num, std::int32_t add_val);
std::int32_t get_Limit_Item(ITEM_DATA::LIMIT_ITEM_KND knd);
void set_Limit_Item(ITEM_DATA::LIMIT_ITEM_KND knd, std::int32_t val);
void add_Limit_Item(ITEM_DATA::LIMIT_ITEM_KND knd, std::int32_t add_val);

// Settings.
float BGM_VAL();
void BGM_VAL(float value);
float SE_VAL();
void SE_VAL(float value);
std::uint8_t BATTLE_SPEED();
void BATTLE_SPEED(std::uint8_t value);
bool AUTO_BATTLE_FLAG();
void AUTO_BATTLE_FLAG(bool value);
bool get_Screen_Rotation(SCREEN_ROTATION_KND knd);
void set_Screen_Rotation(SCREEN_ROTATION_KND knd, bool flag);
std::string CAFE_NAME();
void CAFE_NAME(std::string value);

// Dates and change flags.
base::DateTime LAST_LOGIN_DATE();
void LAST_LOGIN_DATE(const base::DateTime& t);
base::DateTime LAST_CAFE_DATE();
void LAST_CAFE_DATE(const base::DateTime& t);
base::DateTime NEXT_DAY();
void NEXT_DAY(const base::DateTime& t);
base::DateTime NEXT_MONDAY();
void NEXT_MONDAY(const base::DateTime& t);
base::DateTime NEXT_MONTH();
void NEXT_MONTH(const base::DateTime& t);
bool CHANGE_DAY_FLAG();
void CHANGE_DAY_FLAG(bool v);
bool CHANGE_WEEK_FLAG();
void CHANGE_WEEK_FLAG(bool v);
bool CHANGE_MONTH_FLAG();
void CHANGE_MONTH_FLAG(bool v);

// Tutorials and badges.
bool TUTORIAL_CAFE_MAIN_flag();
void TUTORIAL_CAFE_MAIN_flag(bool v);
bool TUTORIAL_CAFE_LAYOUT_flag();
void TUTORIAL_CAFE_LAYOUT_flag(bool v);
bool get_New_Flag(NEW_FLAG knd);
void set_New_Flag(NEW_FLAG knd, bool flag);

// Battle under way and stage progress.
void Set_BATTLE();
bool BATTLE_flag();
void BATTLE_flag(bool v);
StagePtr get_STAGE_DAT(STAGE_DAT::STAGE_KND stage_knd);
base::ordered_map<std::string, std::uint8_t>& Get_Stage_challenge();

// Ad counters.
std::uint16_t AD_CNT();
void AD_CNT(std::int64_t value);
std::uint16_t get_AD_USE_CNT(Ad_main::AD_USE_KND knd);
void add_AD_USE_CNT(Ad_main::AD_USE_KND knd, std::int32_t val);
void set_AD_USE_CNT(Ad_main::AD_USE_KND knd, std::int32_t val);

// Mission progress lists.
std::vector<MissionPtr>& DAILY_MISSION_SAVE();
void DAILY_MISSION_SAVE(std::vector<MissionPtr> v);
std::vector<MissionPtr>& WEEKLY_MISSION_SAVE();
void WEEKLY_MISSION_SAVE(std::vector<MissionPtr> v);
std::vector<MissionPtr>& NORMAL_MISSION_SAVE();
void NORMAL_MISSION_SAVE(std::vector<MissionPtr> v);

// Post box.
std::vector<PostPtr>& out_POST_BOX_DAT();
void out_POST_BOX_DAT(std::vector<PostPtr> v);
bool remove_POST_BOX_DAT(const PostPtr& post);
bool remove_POST_BOX_DAT(std::int32_t index);
base::ordered_map<std::int32_t, base::DateTime>& out_POST_INDEX();
void out_POST_INDEX(const base::ordered_map<std::int32_t, base::DateTime>& merge);

// Units, staff and formations.
UnitPtr UNIT_DAT(CHAR_DATA_battle::UNIT_KND knd);
void Add_Unit(CHAR_DATA_battle::UNIT_KND knd, std::int64_t num);
void Add_DISC(CHAR_DATA_battle::UNIT_KND knd, std::int64_t num);
std::int32_t Have_Unit_num();
WorkerPtr WORKER_DAT(CHAR_DATA_cafe::WORKER_KND knd);
void Add_Worker(CHAR_DATA_cafe::WORKER_KND knd, std::int64_t num);
std::int32_t Have_Worker_num();
std::vector<WorkerSavePtr>& WORKER_CHEAM_LIST();
void WORKER_CHEAM_LIST(std::vector<WorkerSavePtr> v);
std::int32_t WORKER_CHEAM_MAX_NUM(std::int32_t level);
bool Reset_Worker_Cheam(std::int32_t index);
std::vector<FormationPtr>* UNIT_FORMATION(GAME_DATA::BATTLE_MAMBER size);
std::int32_t Unit_Formation_num();
void Unit_Formation_num(std::int64_t value);
std::int32_t out_SEL_UNIT_FROMATION(GAME_DATA::BATTLE_MAMBER size);
void set_SEL_UNIT_FROMATION(GAME_DATA::BATTLE_MAMBER size, std::int32_t num);

// Café progression.
std::int32_t CAFE_LV();
void CAFE_LV(std::int64_t value);
std::int32_t CAFE_EXP();
std::int32_t Need_LVup_cafe_exp(std::int32_t level);
bool add_CAFE_EXP(std::int64_t val);
bool CAFE_LVUP_FLAG();
void CAFE_LVUP_FLAG(bool v);
std::int32_t POPULAR_TORTAL_VAL();
void POPULAR_TORTAL_VAL(std::int64_t value);
std::int32_t Need_POPULAR_LVup_exp(std::int32_t level);
std::int32_t calc_POPULAR_MAX_LV();
std::int32_t calc_POPULAR_LV();
void calc_POPULAR_REM_VAL();

// Dishes and catering.
std::int32_t get_DISH_HAVE_NUM(DISH_DATA::DISH_KND knd);
void set_DISH_HAVE_NUM(DISH_DATA::DISH_KND knd, std::int64_t have_val);
void add_DISH_HAVE_NUM(DISH_DATA::DISH_KND knd, std::int64_t add_val);
std::int32_t get_DISH_LV(DISH_DATA::DISH_KND knd);
void set_DISH_LV(DISH_DATA::DISH_KND knd, std::int64_t lv);
void add_DISH_LV(DISH_DATA::DISH_KND knd, std::int64_t add_lv);
std::int32_t get_DISH_MAX_LV(DISH_DATA::DISH_KND knd);
std::int32_t get_DISH_EXP(DISH_DATA::DISH_KND knd);
void set_DISH_EXP(DISH_DATA::DISH_KND knd, std::int64_t exp);
void add_DISH_EXP(DISH_DATA::DISH_KND knd, std::int64_t add_exp);
std::vector<CateringPtr>& CATERING_LIST();
void CATERING_LIST(std::vector<CateringPtr> v);
void Sort_CATERING_LIST();
std::int32_t CATERING_NUM();
CateringPtr out_CATERING_ORDER(std::int32_t index);
void interrupt_CATERING_DAT(DISH_DATA::DISH_KND knd, std::int32_t index);
bool Catering_Priority_Top_flag();
void Catering_Priority_Top_flag(bool v);

// Plates, café size, interior goods and layout cells.
std::int32_t PLATE_MAX();
std::int32_t PLATE_NOW();
void PLATE_NOW(std::int64_t value);
std::int32_t CAFE_SIZE_X();
std::int32_t CAFE_SIZE_Y();
std::int32_t CAFE_SIZE_Z();
std::int32_t Get_Furniture(ITEM_DATA::FURNITURE_KND knd);
std::int32_t Get_Floor(ITEM_DATA::FLOOR_KND knd);
std::int32_t Get_Wall(ITEM_DATA::WALL_KND knd);
void Add_Furniture(ITEM_DATA::FURNITURE_KND knd, std::int64_t val);
void Add_Floor(ITEM_DATA::FLOOR_KND knd, std::int64_t val);
void Add_Wall(ITEM_DATA::WALL_KND knd, std::int64_t val);
void Set_Furniture(ITEM_DATA::FURNITURE_KND knd, std::int32_t val);
void Set_Floor(ITEM_DATA::FLOOR_KND knd, std::int32_t val);
void Set_Wall(ITEM_DATA::WALL_KND knd, std::int32_t val);
std::shared_ptr<FURNITURE_SAVE_T_0_2_30> get_Layout_Furniture(std::int32_t x, std::int32_t y);
void set_Layout_Furniture(std::int32_t x, std::int32_t y, std::shared_ptr<FURNITURE_SAVE_T_0_2_30> cell);
std::shared_ptr<FLOOR_SAVE_T> get_Layout_Floor(std::int32_t x, std::int32_t y);
void set_Layout_Floor(std::int32_t x, std::int32_t y, std::shared_ptr<FLOOR_SAVE_T> cell);
std::shared_ptr<WALL_SAVE_T_0_2_30> get_Layout_Wall_X(std::int32_t x, std::int32_t z);
void set_Layout_Wall_X(std::int32_t x, std::int32_t z, std::shared_ptr<WALL_SAVE_T_0_2_30> cell);
std::shared_ptr<WALL_SAVE_T_0_2_30> get_Layout_Wall_Y(std::int32_t y, std::int32_t z);
void set_Layout_Wall_Y(std::int32_t y, std::int32_t z, std::shared_ptr<WALL_SAVE_T_0_2_30> cell);

}  // namespace SAVE_DAT_scr
