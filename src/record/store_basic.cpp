// The general accessors: currencies, stamina, settings, dates and flags, battle mark, stages, ads, missions, posts.
#include <stdexcept>

#include "base/log.h"
#include "base/numbers.h"
#include "record/missions.h"
#include "record/store.h"
#include "record/story_link.h"

namespace SAVE_DAT_scr {

namespace {

// The clamp runs on the 64-bit value and the narrowing comes last, so an input of 5,000,000,000
// ends at hi instead of wrapping to 705,032,704. Both bounds must themselves fit in 32 bits.
std::int32_t clamp32(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return static_cast<std::int32_t>(base::limit(v, lo, hi));
}

// Turns an enum value into a pointer to its element, so one bounds check serves both reading and
// writing. A negative or too large kind logs a warning with what as its label and yields nullptr,
// which callers must test. The pointer refers into the vector and does not outlive a resize of it.
template <class E, class T>
T* slot(std::vector<T>& list, E knd, const char* what) {
    const auto i = static_cast<std::int64_t>(knd);
    if (i < 0 || i >= static_cast<std::int64_t>(list.size())) {
        base::log::warningf("{}の種類が範囲外です: {}", what, i);
        return nullptr;
    }
    return &list[static_cast<std::size_t>(i)];
}

// Flags need their own lookup because std::vector<bool> packs its elements into bits and cannot
// hand out a plain bool pointer as slot does. An out-of-range kind logs a warning and reads as
// false.
template <class E>
bool flag_at(const std::vector<bool>& list, E knd, const char* what) {
    const auto i = static_cast<std::int64_t>(knd);
    if (i < 0 || i >= static_cast<std::int64_t>(list.size())) {
        base::log::warningf("{}の種類が範囲外です: {}", what, i);
        return false;
    }
    return list[static_cast<std::size_t>(i)];
}

}  // namespace

// Every accessor here reaches the record through this check, so using one before a record exists
// throws std::logic_error instead of dereferencing null. Do not keep the reference across
// Create_Records, which replaces the object behind it.
PLAYER_DAT_0_2_50_T& live() {
    if (!SAVE_DAT) throw std::logic_error("the player record has not been created");
    return *SAVE_DAT;
}

// Unlike live(), this does not throw when there is no record; the caller gets the empty pointer
// and has to check it.
RecordPtr OUT_SAVE_DAT() {
    return SAVE_DAT;
}

// Replaces the player record and the event record together. References obtained earlier through
// live() or the list accessors belong to the old record and must be fetched again.
void Create_Records() {
    SAVE_DAT = std::make_shared<PLAYER_DAT_0_2_50_T>();
    EVENT_SAVE_DAT = std::make_shared<EVENT_SAVE_DAT_T>();
}

std::int32_t GEM() {
    return live().gem;
}
// Taking 64 bits lets a caller pass a sum or difference that does not fit in 32 bits; the result
// still lands between 0 and GEM_MAX. The other balance setters follow the same pattern.
void GEM(std::int64_t v) {
    live().gem = clamp32(v, 0, lim(P_DAT::GEM_MAX));
}
std::int32_t CAFE_MONEY() {
    return live().cafe_money;
}
void CAFE_MONEY(std::int64_t v) {
    live().cafe_money = clamp32(v, 0, lim(P_DAT::MONEY_MAX));
}
std::int32_t BATTLE_MONEY() {
    return live().battle_money;
}
void BATTLE_MONEY(std::int64_t v) {
    const std::int64_t old = live().battle_money;
    // Only a rise counts towards the mission, so spending adds nothing: going from 500 to 800
    // reports 300, going from 800 to 500 reports none. The old balance has to be read before the
    // assignment below, or the difference would be lost.
    if (v > old) add_MISSION_BATTLE_MONEY(v - old);
    live().battle_money = clamp32(v, 0, lim(P_DAT::MONEY_MAX));
}
std::int32_t UNIT_EXP() {
    return live().unit_exp;
}
void UNIT_EXP(std::int64_t v) {
    live().unit_exp = clamp32(v, 0, lim(P_DAT::UNIT_EXP_MAX));
}
std::int32_t AD_POWER() {
    return live().Ad_Power;
}
void AD_POWER(std::int64_t v) {
    live().Ad_Power = clamp32(v, 0, lim(P_DAT::AD_POINT_MAX));
}

std::int32_t NOW_STAMINA() {
    return live().stamina_now;
}
// The bound is STAMINA_OVER_MAX, not MAX_STAMINA(), so the two limits are independent and the
// current value is not tied to the café level here.
void NOW_STAMINA(std::int64_t v) {
    live().stamina_now = clamp32(v, 0, lim(P_DAT::STAMINA_OVER_MAX));
}
// Derived on each call from the café level and never stored, so a level-up raises it by one
// without further work, up to STAMINA_MAX. With a STAMINA_INI of 50, level 20 would give 70.
std::int32_t MAX_STAMINA() {
    return clamp32(static_cast<std::int64_t>(live().cafe_lv) + lim(P_DAT::STAMINA_INI), 0, lim(P_DAT::STAMINA_MAX));
}
TimePtr STAMINA_Update_TIME() {
    return live().Stamina_update;
}
// A null time is ignored, which keeps the previous update time in place.
void STAMINA_Update_TIME(TimePtr v) {
    if (v) live().Stamina_update = std::move(v);
}

float BGM_VAL() {
    return live().BGM_val;
}
void BGM_VAL(float v) {
    live().BGM_val = base::limit(v, 0.0f, 1.0f);
}
float SE_VAL() {
    return live().SE_val;
}
void SE_VAL(float v) {
    live().SE_val = base::limit(v, 0.0f, 1.0f);
}
std::uint8_t BATTLE_SPEED() {
    return live().Battle_Speed;
}
void BATTLE_SPEED(std::uint8_t v) {
    live().Battle_Speed = v;
}
bool AUTO_BATTLE_FLAG() {
    return live().Auto_Battle_flag;
}
void AUTO_BATTLE_FLAG(bool v) {
    live().Auto_Battle_flag = v;
}
bool get_Screen_Rotation(SCREEN_ROTATION_KND knd) {
    return flag_at(live().Screen_Rotaion_flag, knd, "画面向き");
}
// An out-of-range kind is dropped without a warning, unlike in the getter. A negative kind becomes
// a huge std::size_t and fails the same single comparison.
void set_Screen_Rotation(SCREEN_ROTATION_KND knd, bool flag) {
    auto& list = live().Screen_Rotaion_flag;
    const auto i = static_cast<std::size_t>(knd);
    if (i < list.size()) list[i] = flag;
}
std::string CAFE_NAME() {
    return live().cafe_name;
}
void CAFE_NAME(std::string v) {
    live().cafe_name = std::move(v);
}

base::DateTime LAST_LOGIN_DATE() {
    return live().LastLogin_date->get_Datetime();
}
// Writes into the existing date object instead of swapping the pointer, as the other date setters
// below do. The record must therefore already hold that object.
void LAST_LOGIN_DATE(const base::DateTime& t) {
    live().LastLogin_date->set_Datetime(t);
}
base::DateTime LAST_CAFE_DATE() {
    return live().LastCafe_date->get_Datetime();
}
void LAST_CAFE_DATE(const base::DateTime& t) {
    live().LastCafe_date->set_Datetime(t);
}
base::DateTime NEXT_DAY() {
    return live().Next_Day->get_Datetime();
}
void NEXT_DAY(const base::DateTime& t) {
    live().Next_Day->set_Datetime(t);
}
base::DateTime NEXT_MONDAY() {
    return live().Next_Monday->get_Datetime();
}
void NEXT_MONDAY(const base::DateTime& t) {
    live().Next_Monday->set_Datetime(t);
}
base::DateTime NEXT_MONTH() {
    return live().Next_Month->get_Datetime();
}
void NEXT_MONTH(const base::DateTime& t) {
    live().Next_Month->set_Datetime(t);
}
bool CHANGE_DAY_FLAG() {
    return live().Day_change_flag;
}
void CHANGE_DAY_FLAG(bool v) {
    live().Day_change_flag = v;
}
bool CHANGE_WEEK_FLAG() {
    return live().Week_change_flag;
}
void CHANGE_WEEK_FLAG(bool v) {
    live().Week_change_flag = v;
}
bool CHANGE_MONTH_FLAG() {
    return live().Month_change_flag;
}
void CHANGE_MONTH_FLAG(bool v) {
    live().Month_change_flag = v;
}

bool TUTORIAL_CAFE_MAIN_flag() {
    return live().tutorial_cafe_main;
}
void TUTORIAL_CAFE_MAIN_flag(bool v) {
    live().tutorial_cafe_main = v;
}
bool TUTORIAL_CAFE_LAYOUT_flag() {
    return live().tutorial_cafe_layout;
}
void TUTORIAL_CAFE_LAYOUT_flag(bool v) {
    live().tutorial_cafe_layout = v;
}
bool get_New_Flag(NEW_FLAG knd) {
    return flag_at(live().New_flag, knd, "バッジ");
}
void set_New_Flag(NEW_FLAG knd, bool flag) {
    auto& list = live().New_flag;
    const auto i = static_cast<std::size_t>(knd);
    if (i < list.size()) list[i] = flag;
}

// Captures the path and difficulty at the moment of the call, so later changes of selection do not
// alter the mark. Each story link hook may be unset: the path then becomes an empty string and the
// difficulty EASY.
void Set_BATTLE() {
    live().BATTLE_flag = true;
    live().BATTLE_path = record::story_link().now_path ? record::story_link().now_path() : std::string();
    live().BATTLE_diff = record::story_link().selected_difficulty ? record::story_link().selected_difficulty()
                                                                  : GAME_DATA::DIFF_KND::EASY;
}
bool BATTLE_flag() {
    return live().BATTLE_flag;
}
// Changes the flag alone; the path and difficulty stored by Set_BATTLE stay as they were.
void BATTLE_flag(bool v) {
    live().BATTLE_flag = v;
}
StagePtr get_STAGE_DAT(STAGE_DAT::STAGE_KND stage_knd) {
    const auto i = static_cast<std::int64_t>(stage_knd);
    auto& list = live().stage_dat;
    if (i < 0 || i >= static_cast<std::int64_t>(list.size())) {
        base::log::warning("stage_kndがセーブデータの範囲外です");
        return nullptr;
    }
    return list[static_cast<std::size_t>(i)];
}
base::ordered_map<std::string, std::uint8_t>& Get_Stage_challenge() {
    return live().Stage_chalenge_num;
}

std::uint16_t AD_CNT() {
    return live().Ad_cnt;
}
// The count stops at 999, which also keeps the cast to 16 bits lossless.
void AD_CNT(std::int64_t v) {
    live().Ad_cnt = static_cast<std::uint16_t>(base::limit<std::int64_t>(v, 0, 999));
}
std::uint16_t get_AD_USE_CNT(Ad_main::AD_USE_KND knd) {
    auto* s = slot(live().Ad_Use_cnt, knd, "広告利用");
    return s ? *s : 0;
}
void add_AD_USE_CNT(Ad_main::AD_USE_KND knd, std::int32_t val) {
    if (auto* s = slot(live().Ad_Use_cnt, knd, "広告利用"))
        *s = static_cast<std::uint16_t>(*s + val);  // wraps at 16 bits
}
void set_AD_USE_CNT(Ad_main::AD_USE_KND knd, std::int32_t val) {
    if (auto* s = slot(live().Ad_Use_cnt, knd, "広告利用")) *s = static_cast<std::uint16_t>(val);
}

// Returns the record's own list, so edits through the reference change the record directly. The
// setter below replaces the whole list.
std::vector<MissionPtr>& DAILY_MISSION_SAVE() {
    return live().Daily_mission_save_dat;
}
void DAILY_MISSION_SAVE(std::vector<MissionPtr> v) {
    live().Daily_mission_save_dat = std::move(v);
}
std::vector<MissionPtr>& WEEKLY_MISSION_SAVE() {
    return live().Weekly_mission_save_dat;
}
void WEEKLY_MISSION_SAVE(std::vector<MissionPtr> v) {
    live().Weekly_mission_save_dat = std::move(v);
}
std::vector<MissionPtr>& NORMAL_MISSION_SAVE() {
    return live().Normal_mission_save_dat;
}
void NORMAL_MISSION_SAVE(std::vector<MissionPtr> v) {
    live().Normal_mission_save_dat = std::move(v);
}

std::vector<PostPtr>& out_POST_BOX_DAT() {
    return live().post_dat;
}
void out_POST_BOX_DAT(std::vector<PostPtr> v) {
    live().post_dat = std::move(v);
}
// Compares pointers, not contents: a separate post with equal fields does not match. Only the
// first match is removed, and returning at once avoids using the iterator that erase has
// invalidated.
bool remove_POST_BOX_DAT(const PostPtr& post) {
    auto& list = live().post_dat;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == post) {
            list.erase(it);
            return true;
        }
    }
    return false;
}
bool remove_POST_BOX_DAT(std::int32_t index) {
    auto& list = live().post_dat;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return false;
    list.erase(list.begin() + index);
    return true;
}
base::ordered_map<std::int32_t, base::DateTime>& out_POST_INDEX() {
    return live().post_index;
}
// Merges instead of replacing: a key already present takes the new date, a new key is added, and
// keys absent from merge keep theirs.
void out_POST_INDEX(const base::ordered_map<std::int32_t, base::DateTime>& merge) {
    auto& map = live().post_index;
    for (const auto& [k, v] : merge) map.insert_or_assign(k, v);
}

}  // namespace SAVE_DAT_scr
