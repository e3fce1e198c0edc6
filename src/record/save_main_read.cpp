// Reading the main file back, key by key, into a record. Members missing from an element keep the element's
// initial values; a member of the wrong JSON type is damage and fails the load.
#include <nlohmann/json.hpp>
#include <type_traits>

#include "base/files.h"
#include "base/log.h"
#include "record/game_clock.h"
#include "record/paths.h"
#include "record/save_files.h"
#include "record/save_limits.h"
#include "record/save_outputs.h"

namespace SAVE_DAT_scr {

namespace {

using Json = nlohmann::json;
using record::SaveError;

// Enumerations keep the stored number (the repair takes out kinds nobody knows); a count or any other number comes
// within its field's width, logged under `what`, where a cast would wrap it (70,000 items to 4,464, -1 to 65,535).
template <class T>
T as(std::int64_t v, const char* what = "") {
    // Decided while compiling: a kind and a number take different roads, and only the taken one is
    // built for T, so within_width is never asked to handle an enumeration (its static_assert
    // would refuse one).
    if constexpr (std::is_enum_v<T>) {
        // `what` plays no part here, because nothing is clamped or logged for a kind; callers
        // reading enumerations therefore leave it out. The cast passes through the enumeration's
        // own storage type first.
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(v));
    } else {
        return within_width<T>(what, v);
    }
}

// Turns an enumeration's initial value into the plain number that member_int takes as its
// fallback; as<> then turns the result back into the enumeration.
template <class E>
std::int64_t num(E e) {
    return static_cast<std::int64_t>(e);
}

// The one place where a JSON value becomes a whole number, shared by single members, list elements
// and flags. What it refuses, such as a text, a null or a fraction like 1.5, throws and so ends
// the load.
std::int64_t integer(const Json& j, const char* what) {
    if (j.is_number_integer()) return j.get<std::int64_t>();
    if (j.is_number_unsigned())  // beyond 2^63 stays at the top rather than turning negative
        return static_cast<std::int64_t>(std::min<std::uint64_t>(j.get<std::uint64_t>(), INT64_MAX));
    // The writer stores some flags as true/false and others as 1/0. Accepting both here lets
    // member_bool, bool_list and the stage flags read either form.
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    throw SaveError(std::string("save file: not a whole number: ") + what);
}

// The fallback serves a missing member only. A member that is present but null still reaches
// integer() and fails the load, whereas member_text and member_array treat null as missing.
std::int64_t member_int(const Json& o, const char* name, std::int64_t fallback) {
    auto it = o.find(name);
    return it == o.end() ? fallback : integer(*it, name);
}
// Any number other than 0 counts as true, so 1, 2 and -1 all read as a set flag.
bool member_bool(const Json& o, const char* name, bool fallback) {
    auto it = o.find(name);
    return it == o.end() ? fallback : integer(*it, name) != 0;
}
// Whole numbers are accepted too, so a stored 1 reads as 1.0. A value outside what a float can
// hold becomes 0, not the fallback, and the load goes on.
float member_float(const Json& o, const char* name, float fallback) {
    auto it = o.find(name);
    if (it == o.end()) return fallback;
    if (!it->is_number()) throw SaveError(std::string("save file: not a number: ") + name);
    const double d = it->get<double>();
    // The comparison is written as a negated "inside the range" because a NaN fails both tests and
    // so lands here as well; the bounds sit just inside the largest float. For example 1e39 gives
    // 0.0 while 1e38 is kept.
    if (!(d >= -3.4e38 && d <= 3.4e38)) return 0.0f;  // beyond a float, or not a number
    return static_cast<float>(d);
}
// A missing or null text gives the fallback; any other type is damage. Numbers are not converted
// to text.
std::string member_text(const Json& o, const char* name, const std::string& fallback) {
    auto it = o.find(name);
    if (it == o.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw SaveError(std::string("save file: not a text: ") + name);
    return it->get<std::string>();
}
// Returns a reference, not a copy: either into `o`, which must outlive its use, or to one shared
// empty list that lives until the program ends. Callers can therefore loop over the result without
// asking whether the member was there.
const Json& member_array(const Json& o, const char* name) {
    static const Json empty = Json::array();
    auto it = o.find(name);
    if (it == o.end() || it->is_null()) return empty;
    if (!it->is_array()) throw SaveError(std::string("save file: not a list: ") + name);
    return *it;
}

// A scalar key (a whole number or a fraction): `missing` when the key is absent; a text that does not parse is
// damage to that one value, which gets the record's starting value `start` (the reader fills a new-game record) and
// is logged.
template <class T>
T scalar(const record::SaveContainer& c, const std::string& key, T missing, std::type_identity_t<T> start) {
    // An absent key and an unreadable one are kept apart: with `missing` 0 and `start` 5, no key
    // gives 0 without a log line, while a key holding "abc" gives 5 with a warning.
    if (!c.contains(key)) return missing;
    const std::string text = c.read_text(key, "");
    std::optional<T> v;
    // The parser is chosen by T while compiling. Both give an empty optional when the text cannot
    // be read, which is what leads to the warning below.
    if constexpr (std::is_floating_point_v<T>)
        v = record::SaveContainer::parse_float(text);
    else
        v = record::SaveContainer::parse_int(text);
    if (v) return *v;
    base::log::warningf("読めない値を初期値にしました: {} [{}]", key, text);
    return start;
}
// Short names for the two forms in use. Fields narrower than 32 bits need the result of `whole`
// passed through as<> as well, since scalar itself applies no field width.
constexpr auto& whole = scalar<std::int32_t>;
constexpr auto& fraction = scalar<float>;

// Reads fourteen digits, so "20240131093000" is 31 January 2024, 09:30:00. There is no fallback: a
// text of another length or an impossible date throws, and the load ends. The length is tested
// besides the parse, so the rule of exactly 14 characters does not depend on how strict the parser
// is.
base::DateTime parse_date(const std::string& text) {
    auto t = base::DateTime::parse_exact(text, "yyyyMMddHHmmss");
    if (!t || text.size() != 14) throw SaveError("save file: bad date " + text);
    return *t;
}

// The `target` list of a list key; nothing when the key is missing (after the container's warning).
std::optional<Json> list(const record::SaveContainer& c, const std::string& key) {
    // Three outcomes must be kept apart: a missing key gives nullopt, a key whose `target` is
    // missing or null gives an empty list, and text of another shape throws. Callers use the first
    // to decide whether a field is replaced or an empty result returned.
    const std::string* text = c.read_list_text(key);
    if (!text) return std::nullopt;
    // The last argument turns the library's parse exceptions off; broken text comes back as a
    // discarded value, which the next line turns into the same SaveError that other damage raises.
    auto j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw SaveError("save file: list cannot be parsed: " + key);
    // The list sits one level down: {"target":[1,2]} yields [1,2].
    auto t = j.find("target");
    if (t == j.end() || t->is_null()) return Json::array();
    if (!t->is_array()) throw SaveError("save file: list cannot be parsed: " + key);
    // Moves the array out of the local document, which is about to be destroyed, so a long list is
    // not copied element by element.
    return std::move(*t);
}

// Guards the member lookups that follow: an element such as 5 or [1] where a record belongs fails
// here with a SaveError. It hands back the same element, so the reference is good for as long as
// `e` is.
const Json& object(const Json& e) {
    if (!e.is_object()) throw SaveError("save file: list element is not a record");
    return e;
}

// Gives the elements in file order, each brought within T. For std::uint16_t the list [3, 70000,
// -1] becomes 3, 65535, 0, with the two repairs logged under the list's key. A missing key gives
// an empty vector.
template <class T>
std::vector<T> int_list(const record::SaveContainer& c, const std::string& key) {
    std::vector<T> out;
    // The named optional owns the parsed list for the whole loop; the elements are references into
    // it.
    if (auto l = list(c, key))
        for (const auto& e : *l) out.push_back(as<T>(integer(e, key.c_str()), key.c_str()));
    return out;
}

// Separate from int_list because a flag is a test against zero and not a clamped number: both
// [true, 0, 5] and [1, 0, 1] give true, false, true.
std::vector<bool> bool_list(const record::SaveContainer& c, const std::string& key) {
    std::vector<bool> out;
    if (auto l = list(c, key))
        for (const auto& e : *l) out.push_back(integer(e, key.c_str()) != 0);
    return out;
}

// Builds the shared gift straight from the element. Members that are missing become 0 or an empty
// name here, whatever a new gift would hold, because the fallbacks are spelled out instead of
// being taken from the object.
GiftPtr gift(const Json& e) {
    const auto& o = object(e);
    auto g = std::make_shared<GIFT_T_0_2_50>();
    g->unit_knd = as<CHAR_DATA_battle::UNIT_KND>(member_int(o, "unit_knd", 0));
    g->server_knd = as<CHAR_DATA_cafe::WORKER_KND>(member_int(o, "server_knd", 0));
    g->item_knd = as<ITEM_DATA::ITEM_KND>(member_int(o, "item_knd", 0));
    g->dish_knd = as<DISH_DATA::DISH_KND>(member_int(o, "dish_knd", 0));
    g->num = as<std::int32_t>(member_int(o, "num", 0), "num");
    g->category = as<GIFT_CATEGORY>(member_int(o, "category", 0));
    g->knd_name = member_text(o, "knd_name", "");
    return g;
}

const std::string DEFAULT_LIMIT = DEFAULT_LIMIT_TEXT;

// Reads the flat form first and leaves the live unit alone: `u` starts with its own initial values
// and passes each one as the fallback for its member, so a missing member simply stays as it was.
// unit() then builds the real record from the result.
UNIT_DAT_T_OUTPUT unit_output(const Json& e) {
    const auto& o = object(e);
    UNIT_DAT_T_OUTPUT u;
    // The initial abilities are dropped only when the member exists. A missing member keeps them,
    // while an empty or null one means no abilities.
    if (o.contains("ability_knd")) {
        u.ability_knd.clear();
        for (const auto& a : member_array(o, "ability_knd"))
            u.ability_knd.push_back(as<Ability_State::ABILITY_KND>(integer(a, "ability_knd")));
    }
    u.Base_knd = as<CHAR_DATA_battle::UNIT_KND>(member_int(o, "Base_knd", num(u.Base_knd)));
    u.App_knd = as<CHAR_DATA_battle::UNIT_KND>(member_int(o, "App_knd", num(u.App_knd)));
    u.Status_knd = as<CHAR_DATA_battle::UNIT_KND>(member_int(o, "Status_knd", num(u.Status_knd)));
    u.custom_name = member_text(o, "custom_name", u.custom_name);
    u.get_flag = as<std::int32_t>(member_int(o, "get_flag", u.get_flag), "get_flag");
    u.LV = as<std::int32_t>(member_int(o, "LV", u.LV), "LV");
    u.LV_cap = as<std::int32_t>(member_int(o, "LV_cap", u.LV_cap), "LV_cap");
    u.EXP = as<std::int32_t>(member_int(o, "EXP", u.EXP), "EXP");
    u.nature = as<CHAR_DATA_battle::NATURE_KND>(member_int(o, "nature", num(u.nature)));
    u.role_knd = as<CHAR_DATA_battle::ROLE_KND>(member_int(o, "role_knd", num(u.role_knd)));
    // Slots are collected here in file order without looking for repeats; unit() does that when it
    // puts them under their frame number.
    for (const auto& s : member_array(o, "Spell_dat")) {
        const auto& so = object(s);
        UNIT_SPELL_DAT_OUTPUT slot;
        slot.frame_num = as<GAME_define::SPELL_FRAME>(member_int(so, "frame_num", num(slot.frame_num)));
        slot.spell_knd = as<Spell_State::SPELL_KND>(member_int(so, "spell_knd", num(slot.spell_knd)));
        slot.use_flag = as<std::int32_t>(member_int(so, "use_flag", slot.use_flag), "use_flag");
        slot.LV = as<std::int32_t>(member_int(so, "LV", slot.LV), "LV");
        slot.EXP = as<std::int32_t>(member_int(so, "EXP", slot.EXP), "EXP");
        u.Spell_dat.push_back(slot);
    }
    u.TIER = as<std::int32_t>(member_int(o, "TIER", u.TIER), "TIER");
    u.DISC_NUM = as<std::int32_t>(member_int(o, "DISC_NUM", u.DISC_NUM), "DISC_NUM");
    return u;
}

// A unit as the load builds it: a fresh record whose fields are set in a fixed order, the clamped ones through
// their setters (the new record's level cap still applies when the level is set).
UnitPtr unit(const UNIT_DAT_T_OUTPUT& o) {
    // Built as kind None and then filled, so each stored field has to be set below; a field left
    // out would keep what the constructor gave it.
    auto u = std::make_shared<CHAR_DATA_battle::UNIT_DAT_T_0_2_40>(CHAR_DATA_battle::UNIT_KND::None);
    u->ability_knd.assign(o.ability_knd.begin(), o.ability_knd.end());
    u->App_knd = o.App_knd;
    u->Base_knd = o.Base_knd;
    u->custom_name = o.custom_name;
    // DISC_NUM, LV and TIER are set by calls, not by assignment, which is what lets the record
    // apply its own limits to them; the plain members around them take the stored number as it is.
    u->DISC_NUM(o.DISC_NUM);
    u->EXP = o.EXP;
    u->get_flag = o.get_flag != 0;
    u->LV(o.LV);
    // The flat form holds the cap in 32 bits and the unit in 16, so this is a second narrowing: a
    // stored 70,000 becomes 65,535 and is logged. The line stays after the LV call, since moving
    // it up would let the stored cap take part when the level is set.
    u->LV_cap = as<std::uint16_t>(o.LV_cap, "LV_cap");
    u->nature = o.nature;
    u->role_knd = o.role_knd;
    // Removes whatever slots a new unit starts with. Otherwise one of them could occupy a frame
    // number and a stored slot with that number would be refused as a repeat.
    u->Spell_dat.clear();
    for (const auto& s : o.Spell_dat) {
        auto slot = std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(as<Spell_State::SPELL_KND>(0));
        // The slot goes into the map before its fields are set; map and local share the one
        // object, so the assignments below reach the stored slot. Two slots with the same frame
        // number, say 1 and 1, fail the load instead of one silently winning.
        if (!u->Spell_dat.emplace(static_cast<std::int32_t>(s.frame_num), slot).second)
            throw SaveError("save file: repeated spell slot");
        slot->EXP = s.EXP;
        slot->LV = s.LV;
        slot->spell_knd = s.spell_knd;
        slot->use_flag = s.use_flag != 0;
    }
    u->Status_knd = o.Status_knd;
    u->TIER(o.TIER);
    return u;
}

// Reads one grid spread over numbered keys, such as Floor_dat_0, Floor_dat_1 and so on, with
// `each` turning one checked element into a cell. Rows may differ in length, and their lengths are
// not checked here.
template <class T, class F>
Grid<T> rows(const record::SaveContainer& c, const std::string& prefix, int most, F&& each) {
    Grid<T> g;
    for (int i = 0; i < most; ++i) {
        const std::string key = prefix + std::to_string(i);
        // The first absent number ends the grid: with rows 0, 1 and 3 in the file, only 0 and 1
        // are read. An empty row does not stop the loop, because its key is present. Rows numbered
        // `most` or higher are never looked at.
        if (!c.contains(key)) break;
        auto l = list(c, key);
        std::vector<std::shared_ptr<T>> row;
        for (const auto& e : *l) row.push_back(each(object(e)));
        g.push_back(std::move(row));
    }
    return g;
}

// Keeps the date as text; Mission_dat_to_SAVE parses it later, so a bad `Limit` fails there and
// not here.
MISSION_SAVE_T_OUTPUT mission_output(const Json& e) {
    const auto& o = object(e);
    MISSION_SAVE_T_OUTPUT m;
    m.cnt = as<std::int32_t>(member_int(o, "cnt", m.cnt), "cnt");
    m.complete_flag = as<std::int32_t>(member_int(o, "complete_flag", m.complete_flag), "complete_flag");
    m.get_flag = as<std::int32_t>(member_int(o, "get_flag", m.get_flag), "get_flag");
    m.Limit = member_text(o, "Limit", m.Limit);
    return m;
}

// The position in this table is the difficulty index used with STAGE_DAT_T_OUTPUT::row, so index 2
// must be HARD in both. The writer has its own copy; the names and their order have to change
// together in all three places.
constexpr const char* MISSION_ROWS[] = {
    "mission_clear_flag_EASY",    "mission_clear_flag_NORMAL", "mission_clear_flag_HARD", "mission_clear_flag_UNREAL",
    "mission_clear_flag_EASY_EX", "mission_clear_flag_EXTRA",  "mission_clear_flag_AB_EX"};

// Formations come back in file order. The unit list may have any length here, and its kinds are
// stored without asking whether such a unit is owned. A missing key gives no formations.
std::vector<FormationPtr> formations(const record::SaveContainer& c, const std::string& key) {
    std::vector<FormationPtr> out;
    if (auto l = list(c, key)) {
        for (const auto& e : *l) {
            const auto& o = object(e);
            auto f = std::make_shared<FORMATION_DAT_T>();
            f->name = member_text(o, "name", "");
            for (const auto& k : member_array(o, "Unit_knd"))
                f->Unit_knd.push_back(as<CHAR_DATA_battle::UNIT_KND>(integer(k, "Unit_knd")));
            out.push_back(f);
        }
    }
    return out;
}

// Fills the record in place, field by field, and relies on `r` holding new-game values on entry:
// they are the starting values for unreadable scalars and what some missing keys fall back to. A
// SaveError part way leaves the fields already read in place, so a record whose load failed is a
// mixture and must not be used.
void read(PLAYER_DAT_0_2_50_T& r, const record::SaveContainer& c) {
    r.post_dat = Post_dat_to_SAVE(c);
    r.post_index = Post_index_to_SAVE(c);
    r.Unit_dat = Unit_dat_to_SAVE(c);
    r.Wall_X_dat = rows<WALL_SAVE_T_0_2_30>(c, "Wall_X_dat_", 16, [](const Json& o) {
        auto w = std::make_shared<WALL_SAVE_T_0_2_30>();
        // A wall cell without `knd` gets kind 3, not 0, for both wall grids; the writer always
        // stores the member, so this concerns elements that lack it.
        w->knd = as<ITEM_DATA::WALL_KND>(member_int(o, "knd", 3));
        w->furniture_knd = as<ITEM_DATA::FURNITURE_KND>(member_int(o, "furniture_knd", 0));
        w->deco_knd = as<ITEM_DATA::FURNITURE_KND>(member_int(o, "deco_knd", 0));
        return w;
    });
    // The two wall grids are read alike except for the row limit, 16 for X and 14 for Y.
    r.Wall_Y_dat = rows<WALL_SAVE_T_0_2_30>(c, "Wall_Y_dat_", 14, [](const Json& o) {
        auto w = std::make_shared<WALL_SAVE_T_0_2_30>();
        w->knd = as<ITEM_DATA::WALL_KND>(member_int(o, "knd", 3));
        w->furniture_knd = as<ITEM_DATA::FURNITURE_KND>(member_int(o, "furniture_knd", 0));
        w->deco_knd = as<ITEM_DATA::FURNITURE_KND>(member_int(o, "deco_knd", 0));
        return w;
    });
    r.Furniture_dat = Furniture_dat_to_SAVE(c);
    // The pattern for most scalar keys: 0 when the key is absent, the new-game value when its text
    // cannot be read.
    r.GAME_version = whole(c, "GAME_version", 0, r.GAME_version);
    r.New_flag = bool_list(c, "New_flag");
    r.Screen_Rotaion_flag = bool_list(c, "Screen_Rotaion_flag");
    // Read as 32 bits and then narrowed to the 8-bit field: 300 becomes 255 and is logged under
    // the key's name.
    r.Battle_Speed = as<std::uint8_t>(whole(c, "Battle_Speed", 0, r.Battle_Speed), "Battle_Speed");
    r.Limit_Item_num = Limit_Item_dat_to_SAVE(c);
    r.stage_dat = Stage_dat_to_SAVE(c);
    {
        std::vector<WorkerSavePtr> team;
        if (auto l = list(c, "Worker_Cheam_list")) {
            for (const auto& e : *l) {
                const auto& o = object(e);
                auto w = std::make_shared<WORKER_SAVE_T>();
                w->knd = as<CHAR_DATA_cafe::WORKER_KND>(member_int(o, "knd", 0));
                const auto& g = member_array(o, "grid_XY");
                // Takes at most two coordinates. A shorter list leaves the rest at the new
                // worker's initial values, and further entries are ignored, so the fixed pair is
                // never indexed past its end.
                for (std::size_t i = 0; i < 2 && i < g.size(); ++i)
                    w->grid_XY[i] = as<std::int32_t>(integer(g[i], "grid_XY"), "grid_XY");
                w->state = as<Worker_base::WORKER_STATE>(member_int(o, "state", 0));
                const auto& t = member_array(o, "target_XY");
                for (std::size_t i = 0; i < 2 && i < t.size(); ++i)
                    w->target_XY[i] = as<std::int32_t>(integer(t[i], "target_XY"), "target_XY");
                w->direction = as<CAFE_DATA::DIRECTION>(member_int(o, "direction", 0));
                team.push_back(w);
            }
        }
        // Assigned outside the `if`, so a missing key leaves an empty team and not the one the
        // record came with.
        r.Worker_Cheam_list = std::move(team);
    }
    r.Floor_dat = rows<FLOOR_SAVE_T>(c, "Floor_dat_", 16, [](const Json& o) {
        auto f = std::make_shared<FLOOR_SAVE_T>();
        // A floor cell without `knd` gets kind 5, again a number other than 0.
        f->knd = as<ITEM_DATA::FLOOR_KND>(member_int(o, "knd", 5));
        f->direction = as<CAFE_DATA::DIRECTION>(member_int(o, "direction", 0));
        return f;
    });
    r.Ad_Power = whole(c, "Ad_Power", 0, r.Ad_Power);
    r.Ad_cnt = as<std::uint16_t>(whole(c, "Ad_cnt", 0, r.Ad_cnt), "Ad_cnt");
    r.Ad_Use_cnt = int_list<std::uint16_t>(c, "Ad_Use_cnt");
    r.Gacha_Point = whole(c, "Gacha_Point", 0, r.Gacha_Point);
    // Unlike the flags after it, which are false when absent, this one keeps the record's own
    // value.
    r.first_flag = c.read_bool("first_flag", r.first_flag);
    r.tutorial_cafe_main = c.read_bool("tutorial_cafe_main", false);
    r.tutorial_cafe_layout = c.read_bool("tutorial_cafe_layout", false);
    r.BGM_val = fraction(c, "BGM_val", 0.0f, r.BGM_val);
    r.SE_val = fraction(c, "SE_val", 0.0f, r.SE_val);
    r.Day_change_flag = c.read_bool("Day_change_flag", false);
    r.Week_change_flag = c.read_bool("Week_change_flag", false);
    r.Month_change_flag = c.read_bool("Month_change_flag", false);
    // The six dates are stricter than the numbers: one that parse_date refuses ends the load,
    // where an unreadable number only falls back to its starting value.
    r.LastCafe_date = make_time(parse_date(c.read_text("LastCafe_date", "")));
    r.Next_Day = make_time(parse_date(c.read_text("Next_Day", "")));
    r.Next_Monday = make_time(parse_date(c.read_text("Next_Monday", "")));
    r.Next_Month = make_time(parse_date(c.read_text("Next_Month", "")));
    r.LastLogin_date = make_time(parse_date(c.read_text("LastLogin_date", "")));
    r.Stamina_update = make_time(parse_date(c.read_text("Stamina_update", "")));
    r.cafe_name = c.read_text("cafe_name", "");
    r.cafe_lv = whole(c, "cafe_lv", 0, r.cafe_lv);
    r.cafe_exp = whole(c, "cafe_exp", 0, r.cafe_exp);
    r.stamina_now = whole(c, "stamina_now", 0, r.stamina_now);
    r.unit_exp = whole(c, "unit_exp", 0, r.unit_exp);
    r.cafe_money = whole(c, "cafe_money", 0, r.cafe_money);
    r.battle_money = whole(c, "battle_money", 0, r.battle_money);
    // Passes the record's own value for both cases, so an absent `gem` key leaves the new-game
    // amount and not 0.
    r.gem = whole(c, "gem", r.gem, r.gem);
    r.cafe_lvup_flag = c.read_bool("cafe_lvup_flag", false);
    r.plate_now = whole(c, "plate_now", 0, r.plate_now);
    r.Popular_now_val = whole(c, "Popular_now_val", 0, r.Popular_now_val);
    // Shared by the three mission lists: each goes through the flat form and then through
    // Mission_dat_to_SAVE, which parses the dates. A missing key gives an empty list.
    auto missions = [&](const char* key) {
        std::vector<MISSION_SAVE_T_OUTPUT> out;
        if (auto l = list(c, key))
            for (const auto& e : *l) out.push_back(mission_output(e));
        return Mission_dat_to_SAVE(out);
    };
    r.Daily_mission_save_dat = missions("Daily_mission_save_dat");
    r.Weekly_mission_save_dat = missions("Weekly_mission_save_dat");
    r.Normal_mission_save_dat = missions("Normal_mission_save_dat");
    r.Item_Normal = int_list<std::uint16_t>(c, "Item_Normal");
    {
        std::vector<ChipPtr> chips;
        if (auto l = list(c, "Item_Spell_Chip")) {
            for (const auto& e : *l) {
                const auto& o = object(e);
                auto chip = std::make_shared<ITEM_DATA::SPELL_CHIP_T>();
                const auto& f = member_array(o, "frame_num");
                // Bounded by both sizes, so extra numbers in the file are dropped and a short list
                // leaves the chip's remaining entries at their initial values. Each number is
                // brought within 0 to 255, and a repair is logged under the name of the whole
                // list.
                for (std::size_t i = 0; i < f.size() && i < chip->frame_num.size(); ++i)
                    chip->frame_num[i] = as<std::uint8_t>(integer(f[i], "frame_num"), "Item_Spell_Chip");
                chips.push_back(chip);
            }
        }
        r.Item_Spell_Chip = std::move(chips);
    }
    r.have_Furniture = int_list<std::uint16_t>(c, "have_Furniture");
    r.have_Floor = int_list<std::uint16_t>(c, "have_Floor");
    r.have_Wall = int_list<std::uint16_t>(c, "have_Wall");
    // Only a present key replaces the staff. Without it the record keeps the workers it came with,
    // in contrast to the dishes and catering entries below, which become empty.
    if (auto l = list(c, "Worker_dat")) {
        std::vector<WorkerPtr> staff;
        for (const auto& e : *l) {
            const auto& o = object(e);
            auto w = std::make_shared<CHAR_DATA_cafe::WORKER_DAT_T>(CHAR_DATA_cafe::WORKER_KND::None);
            w->custom_name = member_text(o, "custom_name", "");
            w->LV = as<std::int32_t>(member_int(o, "LV", 1), "LV");
            w->LV_cap = as<std::int32_t>(member_int(o, "LV_cap", 9), "LV_cap");
            // The count goes through a setter, narrowed to 8 bits beforehand, so the setter never
            // sees a wrapped number: 256 arrives as 255 and not as 0.
            w->HAVE_NUM(as<std::uint8_t>(member_int(o, "Have_num", 0), "Have_num"));
            w->exp = as<std::int32_t>(member_int(o, "exp", 0), "exp");
            w->Lock_flag = member_bool(o, "Lock_flag", false);
            w->app_flag = member_bool(o, "app_flag", false);
            staff.push_back(w);
        }
        r.Worker_dat = std::move(staff);
    }
    {
        std::vector<DishPtr> dishes;
        if (auto l = list(c, "Dish_dat")) {
            for (const auto& e : *l) {
                const auto& o = object(e);
                auto d = std::make_shared<DISH_DATA::DISH_DAT_T>();
                // Missing members stand for a dish at level 1 with nothing in stock. The dish's
                // kind is not stored in the element, so the list must keep its order.
                d->Have_num = as<std::int32_t>(member_int(o, "Have_num", 0), "Have_num");
                d->LV = as<std::int32_t>(member_int(o, "LV", 1), "LV");
                d->EXP = as<std::int32_t>(member_int(o, "EXP", 0), "EXP");
                dishes.push_back(d);
            }
        }
        r.Dish_dat = std::move(dishes);
    }
    {
        std::vector<CateringPtr> list_out;
        if (auto l = list(c, "Catering_dat")) {
            for (const auto& e : *l) {
                const auto& o = object(e);
                // The kind is handed to the constructor, so it has to be read before the other two
                // members can be set.
                auto d = std::make_shared<CATERING_DAT_T>(as<DISH_DATA::DISH_KND>(member_int(o, "knd", 0)));
                d->NUM = as<std::int32_t>(member_int(o, "NUM", 0), "NUM");
                d->ORDER = as<std::int32_t>(member_int(o, "ORDER", 0), "ORDER");
                list_out.push_back(d);
            }
        }
        r.Catering_dat = std::move(list_out);
    }
    r.Catering_priority_Top_flag = c.read_bool("Catering_priority_Top_flag", false);
    r.unit_formation_num = whole(c, "unit_formation_num", 0, r.unit_formation_num);
    r.Unit_Formation_01 = formations(c, "Unit_Formation_01");
    r.Unit_Formation_02 = formations(c, "Unit_Formation_02");
    r.Unit_Formation_03 = formations(c, "Unit_Formation_03");
    r.Unit_Formation_04 = formations(c, "Unit_Formation_04");
    r.Unit_Formation_06 = formations(c, "Unit_Formation_06");
    r.Unit_Formation_09 = formations(c, "Unit_Formation_09");
    // An absent selection keeps the record's current one, as with `gem`; the six keys follow the
    // same numbers as the formation lists above, with 05, 07 and 08 not in use.
    r.now_sel_formation_01 = whole(c, "now_sel_formation_01", r.now_sel_formation_01, r.now_sel_formation_01);
    r.now_sel_formation_02 = whole(c, "now_sel_formation_02", r.now_sel_formation_02, r.now_sel_formation_02);
    r.now_sel_formation_03 = whole(c, "now_sel_formation_03", r.now_sel_formation_03, r.now_sel_formation_03);
    r.now_sel_formation_04 = whole(c, "now_sel_formation_04", r.now_sel_formation_04, r.now_sel_formation_04);
    r.now_sel_formation_06 = whole(c, "now_sel_formation_06", r.now_sel_formation_06, r.now_sel_formation_06);
    r.now_sel_formation_09 = whole(c, "now_sel_formation_09", r.now_sel_formation_09, r.now_sel_formation_09);
    r.Auto_Battle_flag = c.read_bool("Auto_Battle_flag", false);
    r.BATTLE_flag = c.read_bool("BATTLE_flag", false);
    r.BATTLE_path = c.read_text("BATTLE_path", "");
    // The kind travels as a 32-bit number, so the starting value is cast to one and the result
    // cast back. No range check happens on the way.
    r.BATTLE_diff = as<GAME_DATA::DIFF_KND>(whole(c, "BATTLE_diff", 0, static_cast<std::int32_t>(r.BATTLE_diff)));
    r.Stage_chalenge_num = Stage_Challenge_dat_to_SAVE(c);
}

}  // namespace

std::vector<PostPtr> Post_dat_to_SAVE(const record::SaveContainer& c) {
    std::vector<PostPtr> out;
    auto l = list(c, "post_dat");
    if (!l) return out;
    for (const auto& e : *l) {
        const auto& o = object(e);
        // A new flat post starts with the current local time as its limit, so an element without
        // `limit_time` is dated to the moment of loading.
        POST_BOX_T_OUTPUT post;
        post.name = member_text(o, "name", post.name);
        post.text = member_text(o, "text", post.text);
        post.index = as<std::int32_t>(member_int(o, "index", post.index), "index");
        post.limit_time = member_text(o, "limit_time", post.limit_time);
        for (const auto& g : member_array(o, "gift_list")) post.gift_list.push_back(*gift(g));
        auto p = std::make_shared<POST_BOX_T_0_2_50>();
        p->index = post.index;
        // Parsed before the post is added to the list; a bad date fails the load.
        p->limit_time = make_time(parse_date(post.limit_time));
        // The flat post is finished with after this, so its texts and gifts are moved and not
        // copied. The date above is read from it before that.
        p->name = std::move(post.name);
        p->text = std::move(post.text);
        for (auto& g : post.gift_list) p->gift_list.push_back(std::make_shared<GIFT_T_0_2_50>(std::move(g)));
        out.push_back(p);
    }
    return out;
}

base::ordered_map<std::int32_t, base::DateTime> Post_index_to_SAVE(const record::SaveContainer& c) {
    base::ordered_map<std::int32_t, base::DateTime> map;
    if (auto l = list(c, "post_index")) {
        for (const auto& e : *l) {
            const auto& o = object(e);
            POST_INDEX_T_OUTPUT entry;
            entry.index = as<std::int32_t>(member_int(o, "index", entry.index), "index");
            entry.Limit = member_text(o, "Limit", entry.Limit);
            // Both the date and the index can fail the load: a second entry with an index already
            // in the map is refused, not merged.
            if (!map.emplace(entry.index, parse_date(entry.Limit)).second)
                throw SaveError("save file: repeated post index");
        }
    }
    return map;
}

// The map key is not stored separately; it is taken from the unit's Base_knd. Two elements with
// the same Base_knd therefore count as damage even when their other fields differ.
base::ordered_map<std::int32_t, UnitPtr> Unit_dat_to_SAVE(const record::SaveContainer& c) {
    base::ordered_map<std::int32_t, UnitPtr> map;
    if (auto l = list(c, "Unit_dat")) {
        for (const auto& e : *l) {
            auto u = unit(unit_output(e));
            if (!map.emplace(static_cast<std::int32_t>(u->Base_knd), u).second)
                throw SaveError("save file: repeated unit");
        }
    }
    return map;
}

// Each cell goes through the flat form, whose initial values serve as fallbacks, and only then
// into a live cell. The live cell is built with placeholder arguments, None and FRONT, and the
// stored kind and direction are assigned over them below.
Grid<FURNITURE_SAVE_T_0_2_30> Furniture_dat_to_SAVE(const record::SaveContainer& c) {
    return rows<FURNITURE_SAVE_T_0_2_30>(c, "Furniture_dat_", 16, [](const Json& o) {
        FURNITURE_SAVE_T_OUTPUT out;
        out.deco_knd = as<ITEM_DATA::FURNITURE_KND>(member_int(o, "deco_knd", num(out.deco_knd)));
        out.knd = as<ITEM_DATA::FURNITURE_KND>(member_int(o, "knd", num(out.knd)));
        out.direction = as<CAFE_DATA::DIRECTION>(member_int(o, "direction", num(out.direction)));
        out.status = as<ITEM_DATA::FURNITURE_STATE>(member_int(o, "status", num(out.status)));
        out.dish = as<DISH_DATA::DISH_KND>(member_int(o, "dish", num(out.dish)));
        out.grenn_bar_val = member_float(o, "grenn_bar_val", out.grenn_bar_val);
        out.base_time = member_text(o, "base_time", out.base_time);
        auto f = std::make_shared<FURNITURE_SAVE_T_0_2_30>(ITEM_DATA::FURNITURE_KND::None, CAFE_DATA::DIRECTION::FRONT);
        f->base_time = make_time(parse_date(out.base_time));
        f->deco_knd = out.deco_knd;
        f->direction = out.direction;
        f->dish = out.dish;
        f->grenn_bar_val = out.grenn_bar_val;
        f->knd = out.knd;
        f->status = out.status;
        return f;
    });
}

// The file holds bare counts, so the position is the kind: [5, 0, 7] gives kind 0 five, kind 1
// none and kind 2 seven. Inserting or removing an element would shift each later count to another
// kind.
base::ordered_map<ITEM_DATA::LIMIT_ITEM_KND, std::uint16_t> Limit_Item_dat_to_SAVE(const record::SaveContainer& c) {
    base::ordered_map<ITEM_DATA::LIMIT_ITEM_KND, std::uint16_t> map;
    std::int32_t k = 0;
    for (auto v : int_list<std::uint16_t>(c, "Limit_Item_num"))
        map.insert_or_assign(static_cast<ITEM_DATA::LIMIT_ITEM_KND>(k++), v);
    return map;
}

std::vector<StagePtr> Stage_dat_to_SAVE(const record::SaveContainer& c) {
    std::vector<StagePtr> stages;
    auto l = list(c, "stage_dat");
    if (!l) return stages;
    for (const auto& e : *l) {
        const auto& o = object(e);
        STAGE_DAT_T_OUTPUT out;
        // Flags are reduced to 0 or 1 while reading, so a stored 7 counts as set.
        for (const auto& f : member_array(o, "clear_flag")) out.clear_flag.push_back(integer(f, "clear_flag") != 0);
        for (int d = 0; d < 7; ++d)
            for (const auto& f : member_array(o, MISSION_ROWS[d]))
                out.row(d).push_back(integer(f, "mission") != 0 ? 1 : 0);
        out.talk_skip_flag = as<std::int32_t>(member_int(o, "talk_skip_flag", out.talk_skip_flag), "talk_skip_flag");
        auto s = std::make_shared<STAGE_DAT_T>();
        s->clear_flag.assign(out.clear_flag.begin(), out.clear_flag.end());
        s->talk_skip_flag = out.talk_skip_flag != 0;
        for (int d = 0; d < 7; ++d) {
            const auto& row = out.row(d);
            // Three flags are required for each of the seven difficulties. A row with two fails
            // the load, while a fourth flag is ignored. The test has to come before the loop,
            // which indexes the row without a check.
            if (row.size() < 3) throw SaveError("save file: short stage mission list");
            // Only rows 0 to 6 of the live table are written; any further row keeps the new
            // stage's values. The .at() calls throw if the table were smaller than these indexes.
            for (std::size_t m = 0; m < 3; ++m)
                s->mission_clear_flag.at(static_cast<std::size_t>(d)).at(m) = row[m] != 0;
        }
        stages.push_back(s);
    }
    return stages;
}

// Takes the flat missions and not the container, because three different keys share it. Counts are
// passed on unchanged, flags become bools, and a bad date throws.
std::vector<MissionPtr> Mission_dat_to_SAVE(const std::vector<MISSION_SAVE_T_OUTPUT>& outputs) {
    std::vector<MissionPtr> out;
    for (const auto& o : outputs) {
        auto m = std::make_shared<MISSION_SAVE_T>();
        m->cnt = o.cnt;
        m->complete_flag = o.complete_flag != 0;
        m->get_flag = o.get_flag != 0;
        m->Limit = make_time(parse_date(o.Limit));
        out.push_back(m);
    }
    return out;
}

base::ordered_map<std::string, std::uint8_t> Stage_Challenge_dat_to_SAVE(const record::SaveContainer& c) {
    base::ordered_map<std::string, std::uint8_t> map;
    if (auto l = list(c, "Stage_chalenge_num")) {
        for (const auto& e : *l) {
            const auto& o = object(e);
            STAGE_CHALLENGE_T_OUTPUT entry;
            entry.name = member_text(o, "name", entry.name);
            // Narrowed twice: first to the flat 32-bit field, then to the map's 8 bits below. A
            // stored 300 passes the first step, becomes 255 in the second and is logged under the
            // list's name.
            entry.cnt = as<std::int32_t>(member_int(o, "cnt", entry.cnt), "cnt");
            // A stage name may occur once; a second entry fails the load even if its count is the
            // same.
            if (!map.emplace(entry.name, as<std::uint8_t>(entry.cnt, "Stage_chalenge_num")).second)
                throw SaveError("save file: repeated stage challenge");
        }
    }
    return map;
}

// Loads from bytes already in memory. Pass a new-game record and discard it if this throws, since
// read() writes into `rec` as it goes. A failure in decode() comes before read() and leaves `rec`
// untouched.
void Decode_SAVE_DAT(PLAYER_DAT_0_2_50_T& rec, std::string_view bytes) {
    record::SaveContainer c;
    c.decode(bytes);
    read(rec, c);
}

// The same as Decode_SAVE_DAT but from a file. The name goes through save_path, as it does in
// Output_SAVE_DAT, so both calls agree on the file when given the same name.
void Input_SAVE_DAT(PLAYER_DAT_0_2_50_T& rec, const std::string& file_name) {
    record::SaveContainer c;
    c.load(record::save_path(file_name));
    read(rec, c);
}

}  // namespace SAVE_DAT_scr
