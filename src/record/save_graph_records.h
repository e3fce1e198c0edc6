// Field lists of every record type that object-graph files hold, in declaration order.
#pragma once
#include "catalog/spells/ability_kinds.h"
#include "record/event_record.h"
#include "record/legacy_stage.h"
#include "record/player_record.h"
#include "record/save_graph_codec.h"

namespace SAVE_DAT_scr::graph {

// Each use specializes RecordInfo for one type, and the macro ends in the header of visit, so the
// braces that follow a use become that function's body. MAKE is evaluated on every call of make(),
// which gives a new object each time. Commas in MAKE must sit inside parentheses, as constructor
// arguments do; a bare one between template arguments would split the macro argument. The strings
// are separate from the C++ names, so renaming a member leaves the key handed to the visitor as it
// was.
#define VIRELLE_RECORD(TYPE, NAME, MAKE)                     \
    template <>                                              \
    struct RecordInfo<TYPE> {                                \
        static constexpr const char* name = NAME;            \
        static std::shared_ptr<TYPE> make() { return MAKE; } \
        template <class V>                                   \
        static void visit(V& v, TYPE& r);                    \
    };                                                       \
    template <class V>                                       \
    void RecordInfo<TYPE>::visit(V& v, TYPE& r)

VIRELLE_RECORD(TIME_SAVE_T, "TIME_SAVE_T", std::make_shared<TIME_SAVE_T>()) {
    v.field("year", r.year);
    v.field("month", r.month);
    v.field("day", r.day);
    v.field("hour", r.hour);
    v.field("minute", r.minute);
    v.field("second", r.second);
}

VIRELLE_RECORD(GIFT_T, "GIFT_T", std::make_shared<GIFT_T>()) {
    v.field("unit_knd", r.unit_knd);
    v.field("server_knd", r.server_knd);
    v.field("item_knd", r.item_knd);
    v.field("dish_knd", r.dish_knd);
    v.field("num", r.num);
}

VIRELLE_RECORD(POST_BOX_T, "POST_BOX_T", std::make_shared<POST_BOX_T>()) {
    v.field("limit_time", r.limit_time);
    v.field("gift_list", r.gift_list);
    v.field("name", r.name);
    v.field("text", r.text);
}

VIRELLE_RECORD(MISSION_SAVE_T, "MISSION_SAVE_T", std::make_shared<MISSION_SAVE_T>()) {
    v.field("cnt", r.cnt);
    v.field("complete_flag", r.complete_flag);
    v.field("get_flag", r.get_flag);
    v.field("Limit", r.Limit);
}

// The name string drops the enclosing scope, so two record types that differ only by namespace
// would need distinct strings here.
VIRELLE_RECORD(ITEM_DATA::SPELL_CHIP_T, "SPELL_CHIP_T", std::make_shared<ITEM_DATA::SPELL_CHIP_T>()) {
    v.array("frame_num", r.frame_num);
}

// The kind passed to the constructor is only a starting value, and no field below carries it, so a
// visited worker does not tell which kind it belongs to.
VIRELLE_RECORD(CHAR_DATA_cafe::WORKER_DAT_T, "WORKER_DAT_T",
               std::make_shared<CHAR_DATA_cafe::WORKER_DAT_T>(CHAR_DATA_cafe::WORKER_KND::None)) {
    v.field("custom_name", r.custom_name);
    v.field("LV", r.LV);
    v.field("LV_cap", r.LV_cap);
    // The count is reached through HAVE_NUM() and not as a member, so a local stands in for it.
    // Being 8 bits wide, it carries 0 to 255.
    std::uint8_t have = r.HAVE_NUM();
    v.field("Have_num", have);
    // Stores what the visitor left in the local. If a new record starts at 0 and the visitor puts
    // 3 into have, this call is what makes the record hold 3; a visitor that only looks at the
    // value gets the same number stored back.
    r.HAVE_NUM(have);
    v.field("exp", r.exp);
    v.field("Lock_flag", r.Lock_flag);
    v.field("app_flag", r.app_flag);
}

VIRELLE_RECORD(DISH_DATA::DISH_DAT_T, "DISH_DAT_T", std::make_shared<DISH_DATA::DISH_DAT_T>()) {
    v.field("Have_num", r.Have_num);
    v.field("LV", r.LV);
    v.field("EXP", r.EXP);
}

VIRELLE_RECORD(CATERING_DAT_T, "CATERING_DAT_T", std::make_shared<CATERING_DAT_T>()) {
    v.field("knd", r.knd);
    v.field("NUM", r.NUM);
    v.field("ORDER", r.ORDER);
}

// The spells of this layout are two parallel arrays, spell_knd and spell_flag, whereas
// UNIT_DAT_T_0_2_40 holds them in Spell_dat.
VIRELLE_RECORD(CHAR_DATA_battle::UNIT_DAT_T, "UNIT_DAT_T",
               std::make_shared<CHAR_DATA_battle::UNIT_DAT_T>(CHAR_DATA_battle::UNIT_KND::None)) {
    // Level, tier and disc count have no directly visited member. They are copied out before the
    // first field so that a visitor that only reads sees the record's current values.
    std::uint16_t lv = r.LV();
    std::uint8_t tier = r.TIER();
    std::uint16_t disc = r.DISC_NUM();
    v.field("Base_knd", r.Base_knd);
    v.field("App_knd", r.App_knd);
    v.field("Status_knd", r.Status_knd);
    v.field("custom_name", r.custom_name);
    v.field("get_flag", r.get_flag);
    v.field("lv", lv);
    v.field("LV_cap", r.LV_cap);
    v.field("EXP", r.EXP);
    v.field("nature", r.nature);
    v.array("spell_knd", r.spell_knd);
    v.array("spell_flag", r.spell_flag);
    v.field("role_knd", r.role_knd);
    v.array("ability_knd", r.ability_knd);
    v.field("tier", tier);
    v.field("disc_num", disc);
    // Runs after the last of the three locals has been visited. With lv starting at 1 and a
    // visitor setting it to 40, the record receives 40 here; called before the "disc_num" field,
    // it would store the old disc count.
    r.restore_private(lv, tier, disc);
}

// The value-initialized spell kind only satisfies the constructor; spell_knd is itself a field, so
// a visitor that fills the record replaces it.
VIRELLE_RECORD(CHAR_DATA_battle::UNIT_SPELL_DAT, "UNIT_SPELL_DAT",
               std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(Spell_State::SPELL_KND{})) {
    v.field("spell_knd", r.spell_knd);
    v.field("use_flag", r.use_flag);
    v.field("LV", r.LV);
    v.field("EXP", r.EXP);
}

// Keeps the same three locals and closing restore_private call as UNIT_DAT_T, so a change to how
// those values are carried concerns both lists.
VIRELLE_RECORD(CHAR_DATA_battle::UNIT_DAT_T_0_2_40, "UNIT_DAT_T_0_2_40",
               std::make_shared<CHAR_DATA_battle::UNIT_DAT_T_0_2_40>(CHAR_DATA_battle::UNIT_KND::None)) {
    std::uint16_t lv = r.LV();
    std::uint8_t tier = r.TIER();
    std::uint16_t disc = r.DISC_NUM();
    v.field("Base_knd", r.Base_knd);
    v.field("App_knd", r.App_knd);
    v.field("Status_knd", r.Status_knd);
    v.field("custom_name", r.custom_name);
    v.field("get_flag", r.get_flag);
    v.field("lv", lv);
    v.field("LV_cap", r.LV_cap);
    v.field("EXP", r.EXP);
    v.field("nature", r.nature);
    v.field("role_knd", r.role_knd);
    // Visited with field here but with array in UNIT_DAT_T, so the two lines are not
    // interchangeable although the key is the same.
    v.field("ability_knd", r.ability_knd);
    v.field("Spell_dat", r.Spell_dat);
    v.field("tier", tier);
    v.field("disc_num", disc);
    r.restore_private(lv, tier, disc);
}

VIRELLE_RECORD(FORMATION_DAT_T, "FORMATION_DAT_T", std::make_shared<FORMATION_DAT_T>()) {
    v.field("name", r.name);
    v.field("Unit_knd", r.Unit_knd);
}

VIRELLE_RECORD(STAGE_DAT_T, "STAGE_DAT_T", std::make_shared<STAGE_DAT_T>()) {
    v.array("clear_flag", r.clear_flag);
    v.grid("mission_clear_flag", r.mission_clear_flag);
    v.field("talk_skip_flag", r.talk_skip_flag);
}

// Has the three entries of STAGE_DAT_T preceded by stage_knd, so the record names its own stage.
VIRELLE_RECORD(STAGE_DAT::STAGE_SAVE_DAT_T, "STAGE_SAVE_DAT_T", std::make_shared<STAGE_DAT::STAGE_SAVE_DAT_T>()) {
    v.field("stage_knd", r.stage_knd);
    v.array("clear_flag", r.clear_flag);
    v.grid("mission_clear_flag", r.mission_clear_flag);
    v.field("talk_skip_flag", r.talk_skip_flag);
}

VIRELLE_RECORD(WORKER_SAVE_T, "WORKER_SAVE_T", std::make_shared<WORKER_SAVE_T>()) {
    v.field("knd", r.knd);
    v.array("grid_XY", r.grid_XY);
    v.field("state", r.state);
    v.array("target_XY", r.target_XY);
    v.field("direction", r.direction);
}

VIRELLE_RECORD(FURNITURE_SAVE_T, "FURNITURE_SAVE_T",
               std::make_shared<FURNITURE_SAVE_T>(ITEM_DATA::FURNITURE_KND::None, CAFE_DATA::DIRECTION::FRONT)) {
    v.field("knd", r.knd);
    v.field("direction", r.direction);
    v.field("status", r.status);
    v.field("dish", r.dish);
    v.field("grenn_bar_val", r.grenn_bar_val);
    v.field("base_time", r.base_time);
}

// INI_First_Start places its starting furniture as records of this type.
VIRELLE_RECORD(FURNITURE_SAVE_T_0_2_30, "FURNITURE_SAVE_T_0_2_30",
               std::make_shared<FURNITURE_SAVE_T_0_2_30>(ITEM_DATA::FURNITURE_KND::None, CAFE_DATA::DIRECTION::FRONT)) {
    // Passes the record on as a FURNITURE_SAVE_T, so its six fields come first and deco_knd is the
    // seventh. A field added to that list appears here too. Its specialization has to stay above
    // this one, because this call names it directly.
    RecordInfo<FURNITURE_SAVE_T>::visit(v, r);
    v.field("deco_knd", r.deco_knd);
}

VIRELLE_RECORD(FLOOR_SAVE_T, "FLOOR_SAVE_T", std::make_shared<FLOOR_SAVE_T>()) {
    v.field("knd", r.knd);
    v.field("direction", r.direction);
}

VIRELLE_RECORD(WALL_SAVE_T, "WALL_SAVE_T", std::make_shared<WALL_SAVE_T>()) {
    v.field("knd", r.knd);
}

// Lists knd itself and does not call the WALL_SAVE_T list, so a field added there does not reach
// this type.
VIRELLE_RECORD(WALL_SAVE_T_0_2_30, "WALL_SAVE_T_0_2_30", std::make_shared<WALL_SAVE_T_0_2_30>()) {
    v.field("knd", r.knd);
    v.field("furniture_knd", r.furniture_knd);
    v.field("deco_knd", r.deco_knd);
}

VIRELLE_RECORD(LAYOUT_SAVE_T, "LAYOUT_SAVE_T", std::make_shared<LAYOUT_SAVE_T>()) {
    v.field("Worker_Cheam_list", r.Worker_Cheam_list);
    v.field("Furniture_dat", r.Furniture_dat);
    v.field("Floor_dat", r.Floor_dat);
    v.field("Wall_X_dat", r.Wall_X_dat);
    v.field("Wall_Y_dat", r.Wall_Y_dat);
}

// save_files compares the encoded event record with the current file and skips the write when the
// bytes match. A field whose value differs at every save would defeat that and bring the marker
// and the two-file commit into each full save.
VIRELLE_RECORD(EVENT_SAVE_DAT_T, "EVENT_SAVE_DAT_T", std::make_shared<EVENT_SAVE_DAT_T>()) {
    v.field("Event_ver", r.Event_ver);
    v.field("bool_list", r.bool_list);
    v.field("int_list", r.int_list);
    v.field("float_list", r.float_list);
}

#undef VIRELLE_RECORD

}  // namespace SAVE_DAT_scr::graph
