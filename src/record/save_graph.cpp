/*
 * Turns player, layout, event and old stage records into object-graph bytes and back. For a player
 * record the version number picks the root type name, the class to create, the set of hidden names
 * and the chain of visit functions, and these choices must agree. The visit functions serve both
 * directions: with HiddenWriter they append members to a node, with HiddenReader they look members
 * up in one. Reading parses the bytes into a tree, checks the root's type and only then fills a
 * record. The stage loader at the end replaces the shared stage slots only once a whole file has
 * decoded.
 */
#include "record/save_graph.h"

#include "base/files.h"
#include "base/text_format.h"
#include "record/paths.h"
#include "record/save_graph_records.h"

namespace SAVE_DAT_scr::graph {

namespace {

// Each level names itself as the declaring type, so a hidden older member is stored as "<level>+<field>".
template <class V>
void level(V& v, const char* name) {
    // The name stays in force until the next call, so a visit function must set its level after
    // calling its base; otherwise its own fields would be looked up in the hidden set under the
    // base's name.
    v.declaring = name;
}

// The strings are the stored member names. If one is changed, the reader no longer finds that
// member in existing files and the field silently keeps its constructed value. Their order fixes
// the order of written members, while reading goes by name.
template <class V>
void visit_0_2_0(V& v, PLAYER_DAT_T& r) {
    level(v, "PLAYER_DAT_T");
    v.field("first_flag", r.first_flag);
    v.field("tutorial_cafe_main", r.tutorial_cafe_main);
    v.field("tutorial_cafe_layout", r.tutorial_cafe_layout);
    v.field("BGM_val", r.BGM_val);
    v.field("SE_val", r.SE_val);
    v.field("Day_change_flag", r.Day_change_flag);
    v.field("Week_change_flag", r.Week_change_flag);
    v.field("Month_change_flag", r.Month_change_flag);
    v.field("LastCafe_date", r.LastCafe_date);
    v.field("Next_Day", r.Next_Day);
    v.field("Next_Monday", r.Next_Monday);
    v.field("Next_Month", r.Next_Month);
    v.field("LastLogin_date", r.LastLogin_date);
    v.field("Stamina_update", r.Stamina_update);
    v.field("cafe_name", r.cafe_name);
    v.field("cafe_lv", r.cafe_lv);
    v.field("cafe_exp", r.cafe_exp);
    v.field("stamina_now", r.stamina_now);
    v.field("unit_exp", r.unit_exp);
    v.field("cafe_money", r.cafe_money);
    v.field("battle_money", r.battle_money);
    v.field("gem", r.gem);
    v.field("cafe_lvup_flag", r.cafe_lvup_flag);
    v.field("plate_now", r.plate_now);
    v.field("Popular_now_val", r.Popular_now_val);
    v.field("post_dat", r.post_dat);
    v.field("Daily_mission_save_dat", r.Daily_mission_save_dat);
    v.field("Weekly_mission_save_dat", r.Weekly_mission_save_dat);
    v.field("Normal_mission_save_dat", r.Normal_mission_save_dat);
    v.field("Item_Normal", r.Item_Normal);
    v.field("Item_Spell_Chip", r.Item_Spell_Chip);
    v.field("have_Furniture", r.have_Furniture);
    v.field("have_Floor", r.have_Floor);
    v.field("have_Wall", r.have_Wall);
    v.field("Worker_dat", r.Worker_dat);
    v.field("Dish_dat", r.Dish_dat);
    v.field("Catering_dat", r.Catering_dat);
    v.field("Catering_priority_Top_flag", r.Catering_priority_Top_flag);
    v.field("Unit_dat", r.Unit_dat);
    v.field("unit_formation_num", r.unit_formation_num);
    v.field("Unit_Formation_01", r.Unit_Formation_01);
    v.field("Unit_Formation_02", r.Unit_Formation_02);
    v.field("Unit_Formation_03", r.Unit_Formation_03);
    v.field("Unit_Formation_04", r.Unit_Formation_04);
    v.field("Unit_Formation_06", r.Unit_Formation_06);
    v.field("Unit_Formation_09", r.Unit_Formation_09);
    v.field("now_sel_formation_01", r.now_sel_formation_01);
    v.field("now_sel_formation_02", r.now_sel_formation_02);
    v.field("now_sel_formation_03", r.now_sel_formation_03);
    v.field("now_sel_formation_04", r.now_sel_formation_04);
    v.field("now_sel_formation_06", r.now_sel_formation_06);
    v.field("now_sel_formation_09", r.now_sel_formation_09);
    v.field("Auto_Battle_flag", r.Auto_Battle_flag);
    v.field("BATTLE_flag", r.BATTLE_flag);
    v.field("BATTLE_path", r.BATTLE_path);
    v.field("BATTLE_diff", r.BATTLE_diff);
    v.field("Stage_chalenge_num", r.Stage_chalenge_num);
}

// The base visit comes first, so base members precede this level's in the written node; the later
// levels follow the same pattern.
template <class V>
void visit_0_2_05(V& v, PLAYER_DAT_0_2_05_T& r) {
    visit_0_2_0(v, r);
    level(v, "PLAYER_DAT_0_2_05_T");
    v.field("Ad_Power", r.Ad_Power);
    v.field("Ad_cnt", r.Ad_cnt);
    v.field("Ad_Use_cnt", r.Ad_Use_cnt);
    v.field("Gacha_Point", r.Gacha_Point);
}

template <class V>
void visit_0_2_10(V& v, PLAYER_DAT_0_2_10_T& r) {
    visit_0_2_05(v, r);
    level(v, "PLAYER_DAT_0_2_10_T");
    // Stored as a bare array. Going through field instead would wrap it in a list object with its
    // own item and size members, which get_array does not accept.
    v.array("stage_dat", r.stage_dat);
    v.field("Worker_Cheam_list", r.Worker_Cheam_list);
    // This member and the two wall members are listed again by visit_0_2_30. Versions 2010, 2012
    // and 2025 store them under plain names; from 2030 on these older ones carry this level's name
    // in front.
    v.field("Furniture_dat", r.Furniture_dat);
    v.field("Floor_dat", r.Floor_dat);
    v.field("Wall_X_dat", r.Wall_X_dat);
    v.field("Wall_Y_dat", r.Wall_Y_dat);
}

template <class V>
void visit_0_2_12(V& v, PLAYER_DAT_0_2_12_T& r) {
    visit_0_2_10(v, r);
    level(v, "PLAYER_DAT_0_2_12_T");
    v.field("Limit_Item_num", r.Limit_Item_num);
}

// Version number 2025 selects this level; the number does not follow the type's name here.
template <class V>
void visit_0_2_15(V& v, PLAYER_DAT_0_2_15_T& r) {
    visit_0_2_12(v, r);
    level(v, "PLAYER_DAT_0_2_15_T");
    v.field("Battle_Speed", r.Battle_Speed);
}

template <class V>
void visit_0_2_30(V& v, PLAYER_DAT_0_2_30_T& r) {
    visit_0_2_15(v, r);
    level(v, "PLAYER_DAT_0_2_30_T");
    // Member lookup goes by the static type of r, so the same spelling can reach a different field
    // here than in visit_0_2_10. The plain stored names belong to this level's fields.
    v.field("Wall_X_dat", r.Wall_X_dat);
    v.field("Wall_Y_dat", r.Wall_Y_dat);
    v.field("Furniture_dat", r.Furniture_dat);
    v.field("GAME_version", r.GAME_version);
    v.field("New_flag", r.New_flag);
    v.field("Screen_Rotaion_flag", r.Screen_Rotaion_flag);
}

template <class V>
void visit_0_2_40(V& v, PLAYER_DAT_0_2_40_T& r) {
    visit_0_2_30(v, r);
    level(v, "PLAYER_DAT_0_2_40_T");
    v.field("Unit_dat", r.Unit_dat);
}

// Entries are the older of two members with the same name. For version 2030, Wall_X_dat at level
// PLAYER_DAT_0_2_10_T matches an entry and keeps the long name, while at level PLAYER_DAT_0_2_30_T
// it matches none and is stored as plain Wall_X_dat. Without the entry a node would hold two
// members of one name.
const std::set<std::string> HIDDEN_0_2_30 = {"PLAYER_DAT_0_2_10_T+Furniture_dat", "PLAYER_DAT_0_2_10_T+Wall_X_dat",
                                             "PLAYER_DAT_0_2_10_T+Wall_Y_dat"};
// Unit_dat joins the set because visit_0_2_40 lists it a second time. A new level that repeats a
// field needs a set naming the earlier level's entry.
const std::set<std::string> HIDDEN_0_2_40 = {"PLAYER_DAT_0_2_10_T+Furniture_dat", "PLAYER_DAT_0_2_10_T+Wall_X_dat",
                                             "PLAYER_DAT_0_2_10_T+Wall_Y_dat", "PLAYER_DAT_T+Unit_dat"};

// Hidden members: the visitor asks the set with "<declaring>+<field>".
struct HiddenWriter : Writer {
    // Unlike the base's version, this checks the level together with the field, since the bare
    // name occurs at both levels and could not tell them apart. The methods are not virtual: it
    // works because the visit functions are templates on the concrete visitor type.
    std::string name(const char* field) const {
        const std::string full = declaring + "+" + field;
        return hidden && hidden->count(full) ? full : std::string(field);
    }
    template <class T>
    void field(const char* f, T& v) {
        node->members.push_back({name(f), member_type<T>(), put(v)});
    }
    // Declaring array here hides the base's overloads, so only vectors are accepted. The member is
    // tagged as an object array whatever the element type is, which suits arrays of records.
    template <class E>
    void array(const char* f, std::vector<E>& v) {
        node->members.push_back({name(f), nrbf::TypeSpec{nrbf::BinaryType::ObjectArray, {}, {}}, put_array(v)});
    }
};

// Must build names exactly as HiddenWriter does, or hidden members would be missed or mixed up
// with the newer ones.
struct HiddenReader : Reader {
    const nrbf::Value* find(const char* f) const {
        const std::string full = declaring + "+" + f;
        const auto* m = node->member(hidden && hidden->count(full) ? full : std::string(f));
        return m ? &m->value : nullptr;
    }
    template <class T>
    void field(const char* f, T& v) {
        // A member missing from the node leaves the field as make_for constructed it.
        if (const auto* x = find(f)) get(*x, v);
    }
    template <class E>
    void array(const char* f, std::vector<E>& v) {
        if (const auto* x = find(f)) get_array(*x, v);
    }
};

// The record's real type must be the version's type or derive from it; otherwise the reference
// cast throws std::bad_cast, not SaveError. The version cases here, in make_for, hidden_for and
// root_type_for_version have to be changed together.
template <class V, class R>
void visit_for(V& v, R& r, int version) {
    switch (version) {
        case 2000: visit_0_2_0(v, r); break;
        case 2005: visit_0_2_05(v, dynamic_cast<PLAYER_DAT_0_2_05_T&>(r)); break;
        case 2010: visit_0_2_10(v, dynamic_cast<PLAYER_DAT_0_2_10_T&>(r)); break;
        case 2012: visit_0_2_12(v, dynamic_cast<PLAYER_DAT_0_2_12_T&>(r)); break;
        case 2025: visit_0_2_15(v, dynamic_cast<PLAYER_DAT_0_2_15_T&>(r)); break;
        case 2030: visit_0_2_30(v, dynamic_cast<PLAYER_DAT_0_2_30_T&>(r)); break;
        case 2040:
        case 2041: visit_0_2_40(v, dynamic_cast<PLAYER_DAT_0_2_40_T&>(r)); break;
        default: throw SaveError("no object-graph record for version " + std::to_string(version));
    }
}

// Null means that no field name is repeated between the levels of that version, so plain names are
// enough.
const std::set<std::string>* hidden_for(int version) {
    if (version == 2030) return &HIDDEN_0_2_30;
    if (version == 2040 || version == 2041) return &HIDDEN_0_2_40;
    return nullptr;
}

std::shared_ptr<PLAYER_DAT_T> make_for(int version) {
    switch (version) {
        case 2000: return std::make_shared<PLAYER_DAT_T>();
        case 2005: return std::make_shared<PLAYER_DAT_0_2_05_T>();
        case 2010: return std::make_shared<PLAYER_DAT_0_2_10_T>();
        case 2012: return std::make_shared<PLAYER_DAT_0_2_12_T>();
        case 2025: return std::make_shared<PLAYER_DAT_0_2_15_T>();
        case 2030: return std::make_shared<PLAYER_DAT_0_2_30_T>();
        case 2040:
        case 2041: return std::make_shared<PLAYER_DAT_0_2_40_T>();
        default: throw SaveError("no object-graph record for version " + std::to_string(version));
    }
}

// Callers handle SaveError only as the sign of a damaged file, so the parser's own error type is
// translated here.
nrbf::Value read_root(std::string_view bytes) {
    try {
        return nrbf::read(bytes);
    } catch (const nrbf::FormatError& e) {
        throw SaveError(e.what());
    }
}

// Hands back its own copy of the node pointer, so the tree's root outlives the parsed value passed
// in. The name is compared in short form, without the prefix that stored_name adds.
nrbf::NodePtr root_record(const nrbf::Value& v, std::string_view expected) {
    const auto* n = std::get_if<nrbf::NodePtr>(&v);
    if (!n || !*n || (*n)->kind != nrbf::Node::Kind::Class || nrbf::short_name((*n)->type_name) != expected)
        throw SaveError("object graph: the root is not a " + std::string(expected));
    return *n;
}

}  // namespace

std::string stored_name(std::string_view short_name) {
    return std::string(PREFIX) + std::string(short_name);
}

// An empty result marks an unknown version, which lets read_player reject it before parsing
// anything.
std::string root_type_for_version(int version) {
    switch (version) {
        case 2000: return "PLAYER_DAT_T";
        case 2005: return "PLAYER_DAT_0_2_05_T";
        case 2010: return "PLAYER_DAT_0_2_10_T";
        case 2012: return "PLAYER_DAT_0_2_12_T";
        case 2025: return "PLAYER_DAT_0_2_15_T";
        case 2030: return "PLAYER_DAT_0_2_30_T";
        case 2040:
        case 2041: return "PLAYER_DAT_0_2_40_T";
        default: return {};
    }
}

std::string write_player(const PLAYER_DAT_T& rec, int version) {
    HiddenWriter w;
    w.node = nrbf::make_class(stored_name(root_type_for_version(version)));
    w.hidden = hidden_for(version);
    // The cast is needed because the visit functions take a mutable record for the reader's sake;
    // the writer only reads the fields. An unknown version throws here, before any bytes are
    // produced.
    visit_for(w, const_cast<PLAYER_DAT_T&>(rec), version);
    return nrbf::write(w.node);
}

std::shared_ptr<PLAYER_DAT_T> read_player(std::string_view bytes, int version) {
    const auto type = root_type_for_version(version);
    if (type.empty()) throw SaveError("no object-graph record for version " + std::to_string(version));
    // The reader below holds a bare pointer into this node, so root must stay alive until the
    // visit is done.
    auto root = root_record(read_root(bytes), type);
    auto rec = make_for(version);
    HiddenReader r;
    r.node = root.get();
    r.hidden = hidden_for(version);
    visit_for(r, *rec, version);
    return rec;
}

std::string write_layout(const LAYOUT_SAVE_T& rec) {
    return nrbf::write(put_record(rec));
}

std::shared_ptr<LAYOUT_SAVE_T> read_layout(std::string_view bytes) {
    // The temporary root node lives until the end of the full expression, long enough for
    // get_record to copy everything out.
    return get_record<LAYOUT_SAVE_T>(*root_record(read_root(bytes), "LAYOUT_SAVE_T"));
}

std::string write_event(const EVENT_SAVE_DAT_T& rec) {
    return nrbf::write(put_record(rec));
}

std::shared_ptr<EVENT_SAVE_DAT_T> read_event(std::string_view bytes) {
    return get_record<EVENT_SAVE_DAT_T>(*root_record(read_root(bytes), "EVENT_SAVE_DAT_T"));
}

// The array carries the stage record's class name as its element type, which read_stage_array
// checks, so even an array without elements is recognised. An empty slot is written as a null.
std::string write_stage_array(const std::vector<std::shared_ptr<STAGE_DAT::STAGE_SAVE_DAT_T>>& slots) {
    return nrbf::write(put_array(slots));
}

std::optional<std::vector<std::shared_ptr<STAGE_DAT::STAGE_SAVE_DAT_T>>> read_stage_array(std::string_view bytes) {
    auto root = read_root(bytes);
    const auto* n = std::get_if<nrbf::NodePtr>(&root);
    // Only an array of the old stage records counts: an array of anything else (numbers, strings, objects) is
    // another type and leaves the slots as they are.
    if (!n || !*n || (*n)->kind != nrbf::Node::Kind::Array || (*n)->lengths.size() != 1) return std::nullopt;
    if ((*n)->element.kind != nrbf::BinaryType::Class ||
        nrbf::short_name((*n)->element.class_name) != RecordInfo<STAGE_DAT::STAGE_SAVE_DAT_T>::name)
        return std::nullopt;
    std::vector<std::shared_ptr<STAGE_DAT::STAGE_SAVE_DAT_T>> out;
    for (const auto& e : (*n)->elements) {
        // Empty slots are kept in place, because a slot's position is its index.
        if (is_null(e)) {
            out.push_back(nullptr);
            continue;
        }
        // A slot holding something other than a class object throws as damage, while a class
        // object of another type gives up on the whole array without an error.
        auto node = as_node(e, nrbf::Node::Kind::Class);
        if (nrbf::short_name(node->type_name) != RecordInfo<STAGE_DAT::STAGE_SAVE_DAT_T>::name) return std::nullopt;
        out.push_back(get_record<STAGE_DAT::STAGE_SAVE_DAT_T>(*node));
    }
    return out;
}

}  // namespace SAVE_DAT_scr::graph

namespace STAGE_DAT {

// A missing file, an empty one or one with another root type leaves stage_save_dat as it was. A
// failed read throws StorageError and damaged content throws SaveError, both before the slots are
// touched.
void LOAD_STAGE_DAT() {
    record::ensure_save_dir();
    const std::string path = record::save_path(base::cformat("Virelle_stage_{0:D9}.bin", 2000));
    if (!base::files::exists(path)) return;
    auto bytes = base::files::read(path);
    if (!bytes) throw record::StorageError("cannot read " + path);
    if (bytes->empty()) return;
    // An array of length zero still counts as a result and so empties the slots.
    if (auto slots = SAVE_DAT_scr::graph::read_stage_array(*bytes)) stage_save_dat = std::move(*slots);
}

}  // namespace STAGE_DAT
