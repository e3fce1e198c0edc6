// The main file's 73 keys, written in their order; lists of records become flat JSON elements.
#include <stdexcept>
#include <utility>

#include "base/files.h"
#include "base/text_format.h"
#include "record/game_clock.h"
#include "record/json_writer.h"
#include "record/paths.h"
#include "record/save_files.h"
#include "record/save_outputs.h"

namespace SAVE_DAT_scr {

namespace {

using record::JsonWriter;

// A null time is written as the text of a default TIME_SAVE_T, so the member or key is still there
// for the reader, which has no fallback for a bad date.
std::string date_text(const TimePtr& t) {
    return t ? t->text() : TIME_SAVE_T().text();
}
// Goes through TIME_SAVE_T as well, so plain dates and shared ones come out in one text format.
std::string date_text(const base::DateTime& t) {
    return TIME_SAVE_T(t).text();
}

// Brings enumerations and counts of each width to one 64-bit type before they reach the JSON
// writer. It does no range check: limits are applied when a file is read, not when it is written.
template <class E>
std::int64_t num(E e) {
    return static_cast<std::int64_t>(e);
}

// Makes the text of one JSON array. `each` receives the writer and one element and must write one
// complete value or nothing; writing nothing leaves the element out, which is how the callers
// below drop null pointers. An empty list gives an empty array, so its key is still stored.
template <class T, class F>
std::string array(const std::vector<T>& list, F&& each) {
    JsonWriter w;
    w.begin_array();
    for (const auto& e : list) each(w, e);
    w.end_array();
    return w.take();
}

// For lists of numbers; the reader's int_list brings them back to their width.
template <class T>
std::string ints(const std::vector<T>& list) {
    return array(list, [](JsonWriter& w, const T& v) { w.value(num(v)); });
}

// Writes true and false, where the stage flags go out as 1 and 0. The reader takes either form.
std::string bools(const std::vector<bool>& list) {
    JsonWriter w;
    w.begin_array();
    for (bool b : list) w.value(b);
    w.end_array();
    return w.take();
}

// Takes the gift by reference, so null gifts have to be gone before this; Post_dat_to_OUTPUT drops
// them. The member names must match those in the reader's gift(), where a misspelt one would read
// as 0 or an empty name without an error.
void gift(JsonWriter& w, const GIFT_T_0_2_50& g) {
    w.begin_object();
    w.member("unit_knd", num(g.unit_knd));
    w.member("server_knd", num(g.server_knd));
    w.member("item_knd", num(g.item_knd));
    w.member("dish_knd", num(g.dish_knd));
    w.member("num", num(g.num));
    w.member("category", num(g.category));
    w.member("knd_name", std::string_view(g.knd_name));
    w.end_object();
}

void post(JsonWriter& w, const POST_BOX_T_OUTPUT& p) {
    w.begin_object();
    w.member("name", std::string_view(p.name));
    w.member("text", std::string_view(p.text));
    w.member("index", num(p.index));
    w.member("limit_time", std::string_view(p.limit_time));
    // A key has to be followed by its one value, here the whole array, before the next member is
    // written.
    w.key("gift_list");
    w.begin_array();
    for (const auto& g : p.gift_list) gift(w, g);
    w.end_array();
    w.end_object();
}

// The reader looks members up by name, so their order here does not matter to loading, but their
// spelling does: an unknown name is ignored and the field falls back to its initial value.
void unit(JsonWriter& w, const UNIT_DAT_T_OUTPUT& u) {
    w.begin_object();
    w.member("Base_knd", num(u.Base_knd));
    w.member("App_knd", num(u.App_knd));
    w.member("Status_knd", num(u.Status_knd));
    w.member("custom_name", std::string_view(u.custom_name));
    w.member("get_flag", num(u.get_flag));
    w.member("LV", num(u.LV));
    w.member("LV_cap", num(u.LV_cap));
    w.member("EXP", num(u.EXP));
    w.member("nature", num(u.nature));
    w.member("role_knd", num(u.role_knd));
    // Written even when the unit has no abilities. Leaving the member out would mean something
    // else on loading, where a missing list keeps a new unit's abilities.
    w.key("ability_knd");
    w.begin_array();
    for (auto a : u.ability_knd) w.value(num(a));
    w.end_array();
    w.key("Spell_dat");
    w.begin_array();
    for (const auto& s : u.Spell_dat) {
        w.begin_object();
        // frame_num is the slot's key in the live unit, so it must be unique within one unit; the
        // reader refuses a repeat.
        w.member("frame_num", num(s.frame_num));
        w.member("spell_knd", num(s.spell_knd));
        w.member("use_flag", num(s.use_flag));
        w.member("LV", num(s.LV));
        w.member("EXP", num(s.EXP));
        w.end_object();
    }
    w.end_array();
    w.member("TIER", num(u.TIER));
    w.member("DISC_NUM", num(u.DISC_NUM));
    w.end_object();
}

// Needs a non-null cell. The grid's pointers come here directly through rows(), without a flat
// form in between to stand in for an empty cell.
void wall(JsonWriter& w, const std::shared_ptr<WALL_SAVE_T_0_2_30>& c) {
    w.begin_object();
    w.member("knd", num(c->knd));
    w.member("furniture_knd", num(c->furniture_knd));
    w.member("deco_knd", num(c->deco_knd));
    w.end_object();
}

// Works on the flat form, in which a null cell has already been replaced by initial values and the
// time is already text.
void furniture(JsonWriter& w, const FURNITURE_SAVE_T_OUTPUT& c) {
    w.begin_object();
    w.member("deco_knd", num(c.deco_knd));
    w.member("knd", num(c.knd));
    w.member("direction", num(c.direction));
    w.member("status", num(c.status));
    w.member("dish", num(c.dish));
    w.member("grenn_bar_val", c.grenn_bar_val);
    w.member("base_time", std::string_view(c.base_time));
    w.end_object();
}

// Like wall(), this follows the cell's pointer straight away and needs it to be set.
void floor(JsonWriter& w, const std::shared_ptr<FLOOR_SAVE_T>& c) {
    w.begin_object();
    w.member("knd", num(c->knd));
    w.member("direction", num(c->direction));
    w.end_object();
}

// Writes two coordinates as a short array, for instance "grid_XY" with 4 and 7 as [4,7]. The
// reader takes them by position.
void pair(JsonWriter& w, const char* name, const std::array<std::int32_t, 2>& xy) {
    w.key(name);
    w.begin_array();
    w.value(num(xy[0]));
    w.value(num(xy[1]));
    w.end_array();
}

// The caller skips null workers, so the pointer is set here.
void worker_save(JsonWriter& w, const WorkerSavePtr& c) {
    w.begin_object();
    w.member("knd", num(c->knd));
    pair(w, "grid_XY", c->grid_XY);
    w.member("state", num(c->state));
    pair(w, "target_XY", c->target_XY);
    w.member("direction", num(c->direction));
    w.end_object();
}

// Shared by the daily, weekly and normal lists. The two flags are numbers already in the flat
// form.
void mission(JsonWriter& w, const MISSION_SAVE_T_OUTPUT& m) {
    w.begin_object();
    w.member("cnt", num(m.cnt));
    w.member("complete_flag", num(m.complete_flag));
    w.member("get_flag", num(m.get_flag));
    w.member("Limit", std::string_view(m.Limit));
    w.end_object();
}

// Indexed by the same difficulty number as STAGE_DAT_T_OUTPUT::row, so entry 3 is UNREAL in both.
// The reader's table has to list the same names in the same order, or flags would come back under
// another difficulty.
constexpr const char* MISSION_ROWS[] = {
    "mission_clear_flag_EASY",    "mission_clear_flag_NORMAL", "mission_clear_flag_HARD", "mission_clear_flag_UNREAL",
    "mission_clear_flag_EASY_EX", "mission_clear_flag_EXTRA",  "mission_clear_flag_AB_EX"};

void stage(JsonWriter& w, const STAGE_DAT_T_OUTPUT& s) {
    w.begin_object();
    w.key("clear_flag");
    w.begin_array();
    for (auto b : s.clear_flag) w.value(num(b));
    w.end_array();
    // Seven arrays, one for each difficulty. The reader requires at least three flags in each, so
    // an empty row written here would make the file fail to load.
    for (int d = 0; d < 7; ++d) {
        w.key(MISSION_ROWS[d]);
        w.begin_array();
        for (auto b : s.row(d)) w.value(num(b));
        w.end_array();
    }
    w.member("talk_skip_flag", num(s.talk_skip_flag));
    w.end_object();
}

// Stores each row under its own numbered key, from 0 without gaps, because the reader stops at the
// first number it does not find. An empty row is still written, so the rows after it stay
// reachable.
template <class T, class F>
void rows(record::SaveContainer& c, const std::string& prefix, const Grid<T>& g, F&& each) {
    for (std::size_t i = 0; i < g.size(); ++i) c.put_list(prefix + std::to_string(i), array(g[i], each));
}

}  // namespace

// Each new flat post is stamped with the current local time. When saving, the stamp is replaced by
// the post's own limit; when loading, it remains if the element has no limit_time.
POST_BOX_T_OUTPUT::POST_BOX_T_OUTPUT() : limit_time(TIME_SAVE_T(record::clock::local_now()).text()) {}

// Reuses the const version's switch. as_const is needed to select that overload, since a plain
// call would come back to this function without end. Casting const away is allowed because the
// object itself is not const here.
std::vector<std::int32_t>& STAGE_DAT_T_OUTPUT::row(int diff) {
    return const_cast<std::vector<std::int32_t>&>(std::as_const(*this).row(diff));
}

// Valid for 0 to 6; 7 or -1 throws std::out_of_range. The cases follow the order of the
// MISSION_ROWS tables.
const std::vector<std::int32_t>& STAGE_DAT_T_OUTPUT::row(int diff) const {
    switch (diff) {
        case 0: return mission_clear_flag_EASY;
        case 1: return mission_clear_flag_NORMAL;
        case 2: return mission_clear_flag_HARD;
        case 3: return mission_clear_flag_UNREAL;
        case 4: return mission_clear_flag_EASY_EX;
        case 5: return mission_clear_flag_EXTRA;
        case 6: return mission_clear_flag_AB_EX;
        default: throw std::out_of_range("stage output: no mission row " + std::to_string(diff));
    }
}

// Copies the live posts into the flat form, leaving out null posts and null gifts, so what is
// written holds complete records only. The record itself is not changed.
std::vector<POST_BOX_T_OUTPUT> Post_dat_to_OUTPUT(const std::vector<PostPtr>& post_dat) {
    std::vector<POST_BOX_T_OUTPUT> out;
    for (const auto& p : post_dat) {
        if (!p) continue;
        POST_BOX_T_OUTPUT o;
        o.name = p->name;
        o.text = p->text;
        o.index = p->index;
        o.limit_time = date_text(p->limit_time);
        for (const auto& g : p->gift_list)
            if (g) o.gift_list.push_back(*g);
        out.push_back(std::move(o));
    }
    return out;
}

// Each map entry becomes an index and a date text. Indexes are unique as map keys, which the
// reader insists on.
std::vector<POST_INDEX_T_OUTPUT> Post_index_to_OUTPUT(const base::ordered_map<std::int32_t, base::DateTime>& index) {
    std::vector<POST_INDEX_T_OUTPUT> out;
    for (const auto& [i, limit] : index) out.push_back({.index = i, .Limit = date_text(limit)});
    return out;
}

// Null units are left out. The map key `k` is not written either: the reader makes it again from
// Base_knd, so a unit has to be kept under its own Base_knd to return to the same place.
std::vector<UNIT_DAT_T_OUTPUT> Unit_dat_to_OUTPUT(const base::ordered_map<std::int32_t, UnitPtr>& units) {
    std::vector<UNIT_DAT_T_OUTPUT> out;
    for (const auto& [k, u] : units) {
        if (!u) continue;
        UNIT_DAT_T_OUTPUT o;
        o.Base_knd = u->Base_knd;
        o.App_knd = u->App_knd;
        o.Status_knd = u->Status_knd;
        o.custom_name = u->custom_name;
        o.get_flag = u->get_flag ? 1 : 0;
        // Level, tier and disc count are read through getters, matching the setters used on
        // loading.
        o.LV = u->LV();
        o.LV_cap = u->LV_cap;
        o.EXP = u->EXP;
        o.nature = u->nature;
        o.role_knd = u->role_knd;
        o.ability_knd.assign(u->ability_knd.begin(), u->ability_knd.end());
        // The map key holds the frame number, not the slot, so it is copied into the flat slot
        // here; without it the reader could not tell where the slot belongs. Null slots are
        // skipped.
        for (const auto& [frame, s] : u->Spell_dat) {
            if (!s) continue;
            o.Spell_dat.push_back({.frame_num = static_cast<GAME_define::SPELL_FRAME>(frame),
                                   .spell_knd = s->spell_knd,
                                   .use_flag = s->use_flag ? 1 : 0,
                                   .LV = s->LV,
                                   .EXP = s->EXP});
        }
        o.TIER = u->TIER();
        o.DISC_NUM = u->DISC_NUM();
        out.push_back(std::move(o));
    }
    return out;
}

std::vector<std::vector<FURNITURE_SAVE_T_OUTPUT>> Furniture_dat_to_OUTPUT(const Grid<FURNITURE_SAVE_T_0_2_30>& rows) {
    std::vector<std::vector<FURNITURE_SAVE_T_OUTPUT>> out;
    for (const auto& row : rows) {
        // This reference into `out` is good for the inner loop, because `out` itself does not grow
        // until the next row.
        auto& o = out.emplace_back();
        for (const auto& c : row) {
            if (!c) {  // keep the cell's place in its row
                o.emplace_back();
                continue;
            }
            o.push_back({.deco_knd = c->deco_knd,
                         .knd = c->knd,
                         .direction = c->direction,
                         .status = c->status,
                         .dish = c->dish,
                         .grenn_bar_val = c->grenn_bar_val,
                         .base_time = date_text(c->base_time)});
        }
    }
    return out;
}

// Drops the kinds and writes counts alone. The reader numbers them from 0 again, so the result is
// right when the map yields its kinds as 0, 1, 2 and so on without a gap.
std::vector<std::uint16_t> Limit_Item_dat_to_OUTPUT(
    const base::ordered_map<ITEM_DATA::LIMIT_ITEM_KND, std::uint16_t>& counts) {
    std::vector<std::uint16_t> out;
    for (const auto& [k, v] : counts) out.push_back(v);
    return out;
}

std::vector<STAGE_DAT_T_OUTPUT> Stage_dat_to_OUTPUT(const std::vector<StagePtr>& stages) {
    std::vector<STAGE_DAT_T_OUTPUT> out;
    for (const auto& s : stages) {
        if (!s) continue;
        STAGE_DAT_T_OUTPUT o;
        // Flags become 1 or 0 in the flat form, the values that the reader later tests against
        // zero.
        for (bool b : s->clear_flag) o.clear_flag.push_back(b ? 1 : 0);
        // The eighth row (num) is not written.
        for (int d = 0; d < 7; ++d)
            for (bool b : s->mission_clear_flag.at(static_cast<std::size_t>(d))) o.row(d).push_back(b ? 1 : 0);
        o.talk_skip_flag = s->talk_skip_flag ? 1 : 0;
        out.push_back(std::move(o));
    }
    return out;
}

// Null missions are dropped, and a mission without a limit gets the default date text from
// date_text.
std::vector<MISSION_SAVE_T_OUTPUT> Mission_dat_to_OUTPUT(const std::vector<MissionPtr>& missions) {
    std::vector<MISSION_SAVE_T_OUTPUT> out;
    for (const auto& m : missions) {
        if (!m) continue;
        out.push_back({.cnt = m->cnt,
                       .complete_flag = m->complete_flag ? 1 : 0,
                       .get_flag = m->get_flag ? 1 : 0,
                       .Limit = date_text(m->Limit)});
    }
    return out;
}

// The 8-bit count widens to the flat form's 32 bits without loss; the reader narrows it again.
std::vector<STAGE_CHALLENGE_T_OUTPUT> Stage_Challenge_dat_to_OUTPUT(
    const base::ordered_map<std::string, std::uint8_t>& counts) {
    std::vector<STAGE_CHALLENGE_T_OUTPUT> out;
    for (const auto& [name, cnt] : counts) out.push_back({.name = name, .cnt = cnt});
    return out;
}

// Pads the version with zeros to nine digits: "save" with version 250 gives "save_000000250.bin".
// With a fixed width, names sort in version order as long as versions are not negative and have at
// most nine digits.
std::string versioned_name(const std::string& base_name, std::int32_t version) {
    return base::cformat("{0}_{1:D9}.bin", base_name, version);
}

namespace {

// Builds the whole file content in the container, with the keys put in the order they have in the
// file. The names are the contract with read(): a key spelt differently there counts as absent and
// its field falls back.
void fill(record::SaveContainer& c, const PLAYER_DAT_0_2_50_T& r) {
    // Starts from nothing, so a numbered row left from a larger grid cannot remain and be read as
    // part of this one.
    c.clear();
    c.put_list("post_dat", array(Post_dat_to_OUTPUT(r.post_dat), post));
    c.put_list("post_index", array(Post_index_to_OUTPUT(r.post_index), [](JsonWriter& w, const POST_INDEX_T_OUTPUT& e) {
                   w.begin_object();
                   w.member("index", num(e.index));
                   w.member("Limit", std::string_view(e.Limit));
                   w.end_object();
               }));
    c.put_list("Unit_dat", array(Unit_dat_to_OUTPUT(r.Unit_dat), unit));
    rows(c, "Wall_X_dat_", r.Wall_X_dat, wall);
    rows(c, "Wall_Y_dat_", r.Wall_Y_dat, wall);
    {
        // Converted once and kept, since each row then goes under its own key. The numbering
        // follows the same rule as rows(): from 0, without gaps.
        const auto furniture_rows = Furniture_dat_to_OUTPUT(r.Furniture_dat);
        for (std::size_t i = 0; i < furniture_rows.size(); ++i)
            c.put_list("Furniture_dat_" + std::to_string(i), array(furniture_rows[i], furniture));
    }
    c.put_int("GAME_version", r.GAME_version);
    c.put_list("New_flag", bools(r.New_flag));
    c.put_list("Screen_Rotaion_flag", bools(r.Screen_Rotaion_flag));
    c.put_int("Battle_Speed", r.Battle_Speed);
    c.put_list("Limit_Item_num", ints(Limit_Item_dat_to_OUTPUT(r.Limit_Item_num)));
    c.put_list("stage_dat", array(Stage_dat_to_OUTPUT(r.stage_dat), stage));
    // Returning without writing leaves a null worker out of the array altogether.
    c.put_list("Worker_Cheam_list", array(r.Worker_Cheam_list, [](JsonWriter& w, const WorkerSavePtr& s) {
                   if (s) worker_save(w, s);
               }));
    rows(c, "Floor_dat_", r.Floor_dat, floor);
    c.put_int("Ad_Power", r.Ad_Power);
    c.put_int("Ad_cnt", r.Ad_cnt);
    c.put_list("Ad_Use_cnt", ints(r.Ad_Use_cnt));
    c.put_int("Gacha_Point", r.Gacha_Point);
    c.put_bool("first_flag", r.first_flag);
    c.put_bool("tutorial_cafe_main", r.tutorial_cafe_main);
    c.put_bool("tutorial_cafe_layout", r.tutorial_cafe_layout);
    c.put_float("BGM_val", r.BGM_val);
    c.put_float("SE_val", r.SE_val);
    c.put_bool("Day_change_flag", r.Day_change_flag);
    c.put_bool("Week_change_flag", r.Week_change_flag);
    c.put_bool("Month_change_flag", r.Month_change_flag);
    c.put_text("LastCafe_date", date_text(r.LastCafe_date));
    c.put_text("Next_Day", date_text(r.Next_Day));
    c.put_text("Next_Monday", date_text(r.Next_Monday));
    c.put_text("Next_Month", date_text(r.Next_Month));
    c.put_text("LastLogin_date", date_text(r.LastLogin_date));
    c.put_text("Stamina_update", date_text(r.Stamina_update));
    c.put_text("cafe_name", r.cafe_name);
    c.put_int("cafe_lv", r.cafe_lv);
    c.put_int("cafe_exp", r.cafe_exp);
    c.put_int("stamina_now", r.stamina_now);
    c.put_int("unit_exp", r.unit_exp);
    c.put_int("cafe_money", r.cafe_money);
    c.put_int("battle_money", r.battle_money);
    c.put_int("gem", r.gem);
    c.put_bool("cafe_lvup_flag", r.cafe_lvup_flag);
    c.put_int("plate_now", r.plate_now);
    c.put_int("Popular_now_val", r.Popular_now_val);
    // One lambda for the three mission keys: live missions to the flat form, then to array text.
    auto missions = [](const std::vector<MissionPtr>& list) { return array(Mission_dat_to_OUTPUT(list), mission); };
    c.put_list("Daily_mission_save_dat", missions(r.Daily_mission_save_dat));
    c.put_list("Weekly_mission_save_dat", missions(r.Weekly_mission_save_dat));
    c.put_list("Normal_mission_save_dat", missions(r.Normal_mission_save_dat));
    c.put_list("Item_Normal", ints(r.Item_Normal));
    // A null chip is written as an element with an empty list and not skipped, so the chips after
    // it keep their positions. It comes back as a new chip with its initial numbers.
    c.put_list("Item_Spell_Chip", array(r.Item_Spell_Chip, [](JsonWriter& w, const ChipPtr& chip) {
                   w.begin_object();
                   w.key("frame_num");
                   w.begin_array();
                   if (chip)
                       for (auto n : chip->frame_num) w.value(num(n));
                   w.end_array();
                   w.end_object();
               }));
    c.put_list("have_Furniture", ints(r.have_Furniture));
    c.put_list("have_Floor", ints(r.have_Floor));
    c.put_list("have_Wall", ints(r.have_Wall));
    c.put_list("Worker_dat", array(r.Worker_dat, [](JsonWriter& w, const WorkerPtr& s) {
                   // Null staff entries are skipped, which moves later ones up a place in the
                   // list.
                   if (!s) return;
                   w.begin_object();
                   w.member("custom_name", std::string_view(s->custom_name));
                   w.member("LV", num(s->LV));
                   w.member("LV_cap", num(s->LV_cap));
                   // Read through the getter but stored as Have_num, the name the reader looks
                   // for.
                   w.member("Have_num", num(s->HAVE_NUM()));
                   w.member("exp", num(s->exp));
                   w.member("Lock_flag", s->Lock_flag);
                   w.member("app_flag", s->app_flag);
                   w.end_object();
               }));
    c.put_list("Dish_dat", array(r.Dish_dat, [](JsonWriter& w, const DishPtr& d) {
                   if (!d) return;
                   // The dish's kind is not among these members, so on loading a dish can be told
                   // apart only by its position in the list.
                   w.begin_object();
                   w.member("Have_num", num(d->Have_num));
                   w.member("LV", num(d->LV));
                   w.member("EXP", num(d->EXP));
                   w.end_object();
               }));
    c.put_list("Catering_dat", array(r.Catering_dat, [](JsonWriter& w, const CateringPtr& d) {
                   if (!d) return;
                   w.begin_object();
                   // Catering entries do carry their kind, which the reader needs to construct
                   // them; their position does not have to tell it.
                   w.member("knd", num(d->knd));
                   w.member("NUM", num(d->NUM));
                   w.member("ORDER", num(d->ORDER));
                   w.end_object();
               }));
    c.put_bool("Catering_priority_Top_flag", r.Catering_priority_Top_flag);
    c.put_int("unit_formation_num", r.unit_formation_num);
    // Used for the six formation lists. Null formations are left out; an existing one without
    // units is written with an empty list and so keeps its place.
    auto formations = [](const std::vector<FormationPtr>& list) {
        return array(list, [](JsonWriter& w, const FormationPtr& f) {
            if (!f) return;
            w.begin_object();
            w.member("name", std::string_view(f->name));
            w.key("Unit_knd");
            w.begin_array();
            for (auto k : f->Unit_knd) w.value(num(k));
            w.end_array();
            w.end_object();
        });
    };
    c.put_list("Unit_Formation_01", formations(r.Unit_Formation_01));
    c.put_list("Unit_Formation_02", formations(r.Unit_Formation_02));
    c.put_list("Unit_Formation_03", formations(r.Unit_Formation_03));
    c.put_list("Unit_Formation_04", formations(r.Unit_Formation_04));
    c.put_list("Unit_Formation_06", formations(r.Unit_Formation_06));
    c.put_list("Unit_Formation_09", formations(r.Unit_Formation_09));
    // Stored as a plain number without comparing it to the length of its formation list.
    c.put_int("now_sel_formation_01", r.now_sel_formation_01);
    c.put_int("now_sel_formation_02", r.now_sel_formation_02);
    c.put_int("now_sel_formation_03", r.now_sel_formation_03);
    c.put_int("now_sel_formation_04", r.now_sel_formation_04);
    c.put_int("now_sel_formation_06", r.now_sel_formation_06);
    c.put_int("now_sel_formation_09", r.now_sel_formation_09);
    c.put_bool("Auto_Battle_flag", r.Auto_Battle_flag);
    c.put_bool("BATTLE_flag", r.BATTLE_flag);
    c.put_text("BATTLE_path", r.BATTLE_path);
    // Goes out as the kind's number, which the reader casts back to the enumeration.
    c.put_int("BATTLE_diff", num(r.BATTLE_diff));
    // Written as a list of name and count pairs, because the stage names are data and not fixed
    // member names. They are unique as map keys, and the reader refuses a repeat.
    c.put_list("Stage_chalenge_num", array(Stage_Challenge_dat_to_OUTPUT(r.Stage_chalenge_num),
                                           [](JsonWriter& w, const STAGE_CHALLENGE_T_OUTPUT& e) {
                                               w.begin_object();
                                               w.member("name", std::string_view(e.name));
                                               w.member("cnt", num(e.cnt));
                                               w.end_object();
                                           }));
}

}  // namespace

// Gives the file's bytes without touching the disk; Decode_SAVE_DAT takes them back. The record is
// only read, so saving does not alter the game in progress.
std::string Encode_SAVE_DAT(const PLAYER_DAT_0_2_50_T& rec) {
    record::SaveContainer c;
    fill(c, rec);
    return c.encode();
}

// The container is filled completely before save() is called, so an exception while building it
// comes before anything is written to the file.
void Output_SAVE_DAT(const PLAYER_DAT_0_2_50_T& rec, const std::string& file_name) {
    record::SaveContainer c;
    fill(c, rec);
    c.save(record::save_path(file_name));
}

}  // namespace SAVE_DAT_scr
