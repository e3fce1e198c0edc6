/*
 * Fills the player record and its parts with the values of a new game. Building the newest version
 * runs the constructors from the oldest to the newest, and each fills only the fields its own
 * version declares. Most lists are sized from the enums of the catalog, so a new enumerator
 * lengthens them in a fresh record, while the café grids have a fixed size. Formations are made by
 * fill_formations(), which takes its names from formation_name() by way of new_formation().
 */
#include "record/player_record.h"

#include "base/text_format.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/stages/stage_kinds.h"
#include "record/game_clock.h"
#include "record/mission_kinds.h"

namespace SAVE_DAT_scr {

namespace {

template <class E>
std::size_t count() {
    return base::enum_count<E>();
}

// Makes a separate object for every cell. Filling the columns with copies of one shared_ptr would
// make a change to one cell show in all of them. The arguments go unchanged to each constructor.
template <class T, class... A>
Grid<T> grid(std::size_t columns, std::size_t cells, const A&... args) {
    Grid<T> g(columns);
    for (auto& column : g) {
        column.reserve(cells);
        for (std::size_t i = 0; i < cells; ++i) column.push_back(std::make_shared<T>(args...));
    }
    return g;
}

// The same numbers as CAFE_SIZE_X_MAX, CAFE_SIZE_Y_MAX and CAFE_SIZE_Z_MAX in P_DAT; the two sets
// have to change together.
constexpr std::size_t GRID_X = 16, GRID_Y = 14, GRID_Z = 8;

}  // namespace

// Fields that form no valid date give a default DateTime instead of an error.
base::DateTime TIME_SAVE_T::get_Datetime() const {
    auto t = base::DateTime::from_civil(year, month, day, hour, minute, second);
    return t ? *t : base::DateTime();
}

void TIME_SAVE_T::set_Datetime(const base::DateTime& t) {
    year = static_cast<std::uint16_t>(t.year());
    month = static_cast<std::uint16_t>(t.month());
    day = static_cast<std::uint16_t>(t.day());
    hour = static_cast<std::uint16_t>(t.hour());
    minute = static_cast<std::uint16_t>(t.minute());
    second = static_cast<std::uint16_t>(t.second());
}

// Year 1, month 1, day 1 at midnight gives 00010101000000. With the zero padding, texts of
// four-digit years sort in time order.
std::string TIME_SAVE_T::text() const {
    // Six values of the 16-bit range take at most 30 digits, which with the terminator still fits.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04u%02u%02u%02u%02u%02u", year, month, day, hour, minute, second);
    return buf;
}

POST_BOX_T::POST_BOX_T() : limit_time(make_time(record::clock::local_now())) {}
POST_BOX_T_0_2_50::POST_BOX_T_0_2_50() : limit_time(make_time(record::clock::local_now())) {}
MISSION_SAVE_T::MISSION_SAVE_T() : Limit(make_time(record::clock::local_now().add_seconds(3600))) {}

LAYOUT_SAVE_T::LAYOUT_SAVE_T() {
    for (std::size_t i = 0; i < 10; ++i) Worker_Cheam_list.push_back(std::make_shared<WORKER_SAVE_T>());
    Furniture_dat = grid<FURNITURE_SAVE_T>(GRID_X, GRID_Y, ITEM_DATA::FURNITURE_KND::None, CAFE_DATA::DIRECTION::FRONT);
    Floor_dat = grid<FLOOR_SAVE_T>(GRID_X, GRID_Y);
    Wall_X_dat = grid<WALL_SAVE_T>(GRID_X, GRID_Z);
    Wall_Y_dat = grid<WALL_SAVE_T>(GRID_Y, GRID_Z);
}

std::string formation_name(GAME_DATA::BATTLE_MAMBER size, int index) {
    using M = GAME_DATA::BATTLE_MAMBER;
    // Doubles as the fallback, so a size outside the switch gets the duel name and never a null
    // pattern.
    const char* pattern = "デュエル編成＿{0:D2}";
    switch (size) {
        case M::MAMBER_01: pattern = "デュエル編成＿{0:D2}"; break;
        case M::MAMBER_02: pattern = "ダブル編成＿{0:D2}"; break;
        case M::MAMBER_03: pattern = "デルタ編成＿{0:D2}"; break;
        case M::MAMBER_04: pattern = "カルテット編成＿{0:D2}"; break;
        case M::MAMBER_06: pattern = "ヘックス編成＿{0:D2}"; break;
        case M::MAMBER_09: pattern = "オーバー編成＿{0:D2}"; break;
    }
    return base::cformat(pattern, index);
}

// The enum's numeric value is used as the slot count, so it has to equal the team size; a value of
// 0 would make at(0) throw std::out_of_range.
FormationPtr new_formation(GAME_DATA::BATTLE_MAMBER size, int index) {
    auto f = std::make_shared<FORMATION_DAT_T>();
    f->name = formation_name(size, index);
    const int n = static_cast<int>(size);
    f->Unit_knd.assign(static_cast<std::size_t>(n), CHAR_DATA_battle::UNIT_KND::None);
    f->Unit_knd.at(0) = CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE;
    return f;
}

// Appends without clearing, so the lists should be empty beforehand: a second call would add n
// more teams to each, numbered from 0 again.
void fill_formations(PLAYER_DAT_T& rec, int n) {
    using M = GAME_DATA::BATTLE_MAMBER;
    for (int i = 0; i < n; ++i) {
        rec.Unit_Formation_01.push_back(new_formation(M::MAMBER_01, i));
        rec.Unit_Formation_02.push_back(new_formation(M::MAMBER_02, i));
        rec.Unit_Formation_03.push_back(new_formation(M::MAMBER_03, i));
        rec.Unit_Formation_04.push_back(new_formation(M::MAMBER_04, i));
        rec.Unit_Formation_06.push_back(new_formation(M::MAMBER_06, i));
        rec.Unit_Formation_09.push_back(new_formation(M::MAMBER_09, i));
    }
}

PLAYER_DAT_T::PLAYER_DAT_T() {
    // Each date gets a make_time() call of its own. Handing one TimePtr to several fields would
    // tie them together, and moving one date would move the others.
    LastCafe_date = make_time(GAME_DATA::SERVER_TIME());
    Next_Day = make_time(GAME_DATA::SERVER_TIME());
    Next_Monday = make_time(GAME_DATA::SERVER_TIME());
    Next_Month = make_time(GAME_DATA::SERVER_TIME());
    LastLogin_date = make_time(GAME_DATA::SERVER_TIME());
    Stamina_update = make_time(GAME_DATA::SERVER_TIME());

    for (auto k : base::enum_values<CHAR_DATA_cafe::WORKER_KND>())
        Worker_dat.push_back(std::make_shared<CHAR_DATA_cafe::WORKER_DAT_T>(k));
    // Both lists grow in the same loop, so one index means the same dish in Dish_dat and
    // Catering_dat.
    for (auto k : base::enum_values<DISH_DATA::DISH_KND>()) {
        Dish_dat.push_back(std::make_shared<DISH_DATA::DISH_DAT_T>());
        Catering_dat.push_back(std::make_shared<CATERING_DAT_T>(k));
    }
    have_Furniture.assign(count<ITEM_DATA::FURNITURE_KND>(), 0);
    have_Floor.assign(count<ITEM_DATA::FLOOR_KND>(), 0);
    have_Wall.assign(count<ITEM_DATA::WALL_KND>(), 0);
    // Replaces the initial 5 before the lists are built, so that the stored number and the length
    // of each formation list agree at 10.
    unit_formation_num = 10;
    fill_formations(*this, unit_formation_num);
    Item_Normal.assign(count<ITEM_DATA::ITEM_KND>(), 0);
    for (std::size_t i = 0; i < count<Spell_State::SPELL_KND>(); ++i)
        Item_Spell_Chip.push_back(std::make_shared<ITEM_DATA::SPELL_CHIP_T>());
    for (std::size_t i = 0; i < count<DAILY_MISSION_KND>(); ++i)
        Daily_mission_save_dat.push_back(std::make_shared<MISSION_SAVE_T>());
    for (std::size_t i = 0; i < count<WEEKLY_MISSION_KND>(); ++i)
        Weekly_mission_save_dat.push_back(std::make_shared<MISSION_SAVE_T>());
    for (std::size_t i = 0; i < count<NORMAL_MISSION_KND>(); ++i)
        Normal_mission_save_dat.push_back(std::make_shared<MISSION_SAVE_T>());
    for (auto k : base::enum_values<CHAR_DATA_battle::UNIT_KND>()) {
        auto u = std::make_shared<CHAR_DATA_battle::UNIT_DAT_T>(k);
        u->LV(1);
        Unit_dat.insert_or_assign(static_cast<std::int32_t>(k), u);
    }
}

PLAYER_DAT_0_2_05_T::PLAYER_DAT_0_2_05_T() {
    Ad_Use_cnt.assign(count<Ad_main::AD_USE_KND>(), 0);
}

PLAYER_DAT_0_2_10_T::PLAYER_DAT_0_2_10_T() {
    stage_dat.reserve(count<STAGE_DAT::STAGE_KND>());
    for (std::size_t i = 0; i < count<STAGE_DAT::STAGE_KND>(); ++i)
        stage_dat.push_back(std::make_shared<STAGE_DAT_T>());
    for (std::size_t i = 0; i < 10; ++i) Worker_Cheam_list.push_back(std::make_shared<WORKER_SAVE_T>());
    Furniture_dat = grid<FURNITURE_SAVE_T>(GRID_X, GRID_Y, ITEM_DATA::FURNITURE_KND::None, CAFE_DATA::DIRECTION::FRONT);
    Floor_dat = grid<FLOOR_SAVE_T>(GRID_X, GRID_Y);
    Wall_X_dat = grid<WALL_SAVE_T>(GRID_X, GRID_Z);
    Wall_Y_dat = grid<WALL_SAVE_T>(GRID_Y, GRID_Z);
}

PLAYER_DAT_0_2_12_T::PLAYER_DAT_0_2_12_T() {
    // Every kind gets an entry of zero, so a lookup in a new record finds its key.
    for (auto k : base::enum_values<ITEM_DATA::LIMIT_ITEM_KND>()) Limit_Item_num.insert_or_assign(k, 0);
}

PLAYER_DAT_0_2_15_T::PLAYER_DAT_0_2_15_T() {
    Battle_Speed = 10;
}

PLAYER_DAT_0_2_30_T::PLAYER_DAT_0_2_30_T() {
    GAME_version = 2000;
    // The names here mean the members this version re-declares. The older grids, already built by
    // PLAYER_DAT_0_2_10_T's constructor, stay as they are.
    Furniture_dat =
        grid<FURNITURE_SAVE_T_0_2_30>(GRID_X, GRID_Y, ITEM_DATA::FURNITURE_KND::None, CAFE_DATA::DIRECTION::FRONT);
    Wall_X_dat = grid<WALL_SAVE_T_0_2_30>(GRID_X, GRID_Z);
    Wall_Y_dat = grid<WALL_SAVE_T_0_2_30>(GRID_Y, GRID_Z);
    New_flag.assign(count<NEW_FLAG>(), false);
    Screen_Rotaion_flag.assign(count<SCREEN_ROTATION_KND>(), true);
}

PLAYER_DAT_0_2_40_T::PLAYER_DAT_0_2_40_T() {
    for (auto k : base::enum_values<CHAR_DATA_battle::UNIT_KND>())
        Unit_dat.insert_or_assign(static_cast<std::int32_t>(k),
                                  std::make_shared<CHAR_DATA_battle::UNIT_DAT_T_0_2_40>(k));
}

PLAYER_DAT_0_2_50_T::PLAYER_DAT_0_2_50_T() = default;

}  // namespace SAVE_DAT_scr
