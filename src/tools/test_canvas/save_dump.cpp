// The save dump: a hand-written table of every field of the record, newest version first. A name that a newer
// version declares again gives one line per declaration.
#include <type_traits>

#include "base/enum.h"
#include "base/text_format.h"
#include "catalog/units/unit_levels.h"
#include "tools/test_canvas/test_canvas.h"

namespace TestScene_Canvas {

namespace {

template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_map : std::false_type {};
template <class K, class V>
struct is_map<base::ordered_map<K, V>> : std::true_type {};

template <class T>
std::string value_text(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return std::string(base::enum_name(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        return base::float_text(v);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(+v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, SAVE_DAT_scr::TimePtr>) {
        return v ? v->get_Datetime().format("yyyy/MM/dd HH:mm:ss") : std::string();
    } else if constexpr (is_vector<T>::value) {
        return "List(" + std::to_string(v.size()) + ")";
    } else if constexpr (is_map<T>::value) {
        return "Dictionary(" + std::to_string(v.size()) + ")";
    } else {
        return "Grid";
    }
}

}  // namespace

std::string OUT_SAVE(const SAVE_DAT_scr::PLAYER_DAT_0_2_50_T& r) {
    using namespace SAVE_DAT_scr;
    std::string out;
    auto line = [&out](const char* name, const auto& value) {
        out += name;
        out += " : " + value_text(value) + "\n";
    };
    line("post_dat", r.PLAYER_DAT_0_2_50_T::post_dat);
    line("post_index", r.post_index);
    line("Unit_dat", r.PLAYER_DAT_0_2_40_T::Unit_dat);
    line("Wall_X_dat", r.PLAYER_DAT_0_2_30_T::Wall_X_dat);
    line("Wall_Y_dat", r.PLAYER_DAT_0_2_30_T::Wall_Y_dat);
    line("Furniture_dat", r.PLAYER_DAT_0_2_30_T::Furniture_dat);
    line("GAME_version", r.GAME_version);
    line("New_flag", r.New_flag);
    line("Screen_Rotaion_flag", r.Screen_Rotaion_flag);
    line("Battle_Speed", r.Battle_Speed);
    line("Limit_Item_num", r.Limit_Item_num);
    line("stage_dat", r.stage_dat);
    line("Worker_Cheam_list", r.Worker_Cheam_list);
    line("Furniture_dat", r.PLAYER_DAT_0_2_10_T::Furniture_dat);
    line("Floor_dat", r.Floor_dat);
    line("Wall_X_dat", r.PLAYER_DAT_0_2_10_T::Wall_X_dat);
    line("Wall_Y_dat", r.PLAYER_DAT_0_2_10_T::Wall_Y_dat);
    line("Ad_Power", r.Ad_Power);
    line("Ad_cnt", r.Ad_cnt);
    line("Ad_Use_cnt", r.Ad_Use_cnt);
    line("Gacha_Point", r.Gacha_Point);
    line("first_flag", r.first_flag);
    line("tutorial_cafe_main", r.tutorial_cafe_main);
    line("tutorial_cafe_layout", r.tutorial_cafe_layout);
    line("BGM_val", r.BGM_val);
    line("SE_val", r.SE_val);
    line("Day_change_flag", r.Day_change_flag);
    line("Week_change_flag", r.Week_change_flag);
    line("Month_change_flag", r.Month_change_flag);
    line("LastCafe_date", r.LastCafe_date);
    line("Next_Day", r.Next_Day);
    line("Next_Monday", r.Next_Monday);
    line("Next_Month", r.Next_Month);
    line("LastLogin_date", r.LastLogin_date);
    line("Stamina_update", r.Stamina_update);
    line("cafe_name", r.cafe_name);
    line("cafe_lv", r.cafe_lv);
    line("cafe_exp", r.cafe_exp);
    line("stamina_now", r.stamina_now);
    line("unit_exp", r.unit_exp);
    line("cafe_money", r.cafe_money);
    line("battle_money", r.battle_money);
    line("gem", r.gem);
    line("cafe_lvup_flag", r.cafe_lvup_flag);
    line("plate_now", r.plate_now);
    line("Popular_now_val", r.Popular_now_val);
    line("post_dat", r.PLAYER_DAT_T::post_dat);
    line("Daily_mission_save_dat", r.Daily_mission_save_dat);
    line("Weekly_mission_save_dat", r.Weekly_mission_save_dat);
    line("Normal_mission_save_dat", r.Normal_mission_save_dat);
    line("Item_Normal", r.Item_Normal);
    line("Item_Spell_Chip", r.Item_Spell_Chip);
    line("have_Furniture", r.have_Furniture);
    line("have_Floor", r.have_Floor);
    line("have_Wall", r.have_Wall);
    line("Worker_dat", r.Worker_dat);
    line("Dish_dat", r.Dish_dat);
    line("Catering_dat", r.Catering_dat);
    line("Catering_priority_Top_flag", r.Catering_priority_Top_flag);
    line("Unit_dat", r.PLAYER_DAT_T::Unit_dat);
    line("unit_formation_num", r.unit_formation_num);
    line("Unit_Formation_01", r.Unit_Formation_01);
    line("Unit_Formation_02", r.Unit_Formation_02);
    line("Unit_Formation_03", r.Unit_Formation_03);
    line("Unit_Formation_04", r.Unit_Formation_04);
    line("Unit_Formation_06", r.Unit_Formation_06);
    line("Unit_Formation_09", r.Unit_Formation_09);
    line("now_sel_formation_01", r.now_sel_formation_01);
    line("now_sel_formation_02", r.now_sel_formation_02);
    line("now_sel_formation_03", r.now_sel_formation_03);
    line("now_sel_formation_04", r.now_sel_formation_04);
    line("now_sel_formation_06", r.now_sel_formation_06);
    line("now_sel_formation_09", r.now_sel_formation_09);
    line("Auto_Battle_flag", r.Auto_Battle_flag);
    line("BATTLE_flag", r.BATTLE_flag);
    line("BATTLE_path", r.BATTLE_path);
    line("BATTLE_diff", r.BATTLE_diff);
    line("Stage_chalenge_num", r.Stage_chalenge_num);
    return out;
}

std::string OUT_EXP() {
    std::string out;
    std::int32_t sum = 0;
    for (std::int32_t lv = 1; lv <= 99; ++lv) {
        const std::int32_t need = CHAR_DATA_battle::Need_LVup_exp(lv);
        sum += need;
        out += base::cformat("{0:D3}→{1:D3} : {2:#,0}({3:#,0})\n", lv, lv + 1, need, sum);
    }
    return out;
}

}  // namespace TestScene_Canvas
