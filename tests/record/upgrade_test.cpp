/*
 * Checks that save files of older releases arrive in today's record with their values, and that
 * damaged or foreign files do no harm. The old files come from two sources: old_record fills a
 * record that the game's own writer stores, and Graph puts the bytes together by itself, so an
 * error shared by reader and writer can't hide. Most tests then follow one path: write the file
 * under its versioned name into the save folder, run INI_Calc, and look at the live record and at
 * the files left behind. The helpers between Graph and the tests only describe members; the bytes
 * and object ids come into being when Graph::bytes runs through them, in that order.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "log_sink.h"
#include "record/legacy_stage.h"
#include "record/nrbf/nrbf.h"
#include "record/save_files.h"
#include "record/save_graph.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;
namespace nrbf = record::nrbf;

namespace {

// An old record of the version's root type, filled the way an old release would have left it.
std::shared_ptr<PLAYER_DAT_T> old_record(int version) {
    // The type goes by the layout, not by the label: 2025 uses the 0_2_15 record, and 2040 and
    // 2041 share the 0_2_40 one, so those two files differ in their number alone.
    std::shared_ptr<PLAYER_DAT_T> r;
    switch (version) {
        case 2000: r = std::make_shared<PLAYER_DAT_T>(); break;
        case 2005: r = std::make_shared<PLAYER_DAT_0_2_05_T>(); break;
        case 2010: r = std::make_shared<PLAYER_DAT_0_2_10_T>(); break;
        case 2012: r = std::make_shared<PLAYER_DAT_0_2_12_T>(); break;
        case 2025: r = std::make_shared<PLAYER_DAT_0_2_15_T>(); break;
        case 2030: r = std::make_shared<PLAYER_DAT_0_2_30_T>(); break;
        default: r = std::make_shared<PLAYER_DAT_0_2_40_T>(); break;
    }
    r->first_flag = false;
    r->gem = 1234;
    r->cafe_lv = 7;
    // Lists of older releases are shorter than today's enumerations.
    r->Item_Normal.resize(40);
    // Today's lists hold 18 workers and 79 missions, so the upgrade has to fill up what is missing
    // and must not read past these ends.
    r->Worker_dat.resize(10);
    r->Normal_mission_save_dat.resize(50);
    auto post = std::make_shared<POST_BOX_T>();
    post->name = "古い郵便";
    post->gift_list.push_back(std::make_shared<GIFT_T>(ITEM_DATA::ITEM_KND::GEM_STONE, 500));
    r->post_dat.push_back(post);
    // The pointer is of the base type, so this is the base's unit list even in a 0.2.40 record,
    // which declares a second one of the same name.
    auto& old_unit = *r->Unit_dat.at(1);
    old_unit.LV(40);
    old_unit.get_flag = true;
    old_unit.spell_knd = {Spell_State::SPELL_KND::IG, Spell_State::SPELL_KND::CHARGE_BEAM};
    old_unit.spell_flag = {true, false, true, false};  // four entries: the normal attack and three free slots
    // A stray entry of kind None under a key far from the real ones, which the upgrade has to get
    // past.
    r->Unit_dat.insert_or_assign(9999,
                                 std::make_shared<CHAR_DATA_battle::UNIT_DAT_T>(CHAR_DATA_battle::UNIT_KND::None));
    if (auto* v40 = dynamic_cast<PLAYER_DAT_0_2_40_T*>(r.get())) {
        // Here the qualified name picks the 0.2.40 list, the one that counts for these files;
        // without it the unit would arrive without its level.
        v40->PLAYER_DAT_0_2_40_T::Unit_dat.at(1)->LV(40);
        v40->PLAYER_DAT_0_2_40_T::Unit_dat.at(1)->get_flag = true;
    }
    if (auto* v10 = dynamic_cast<PLAYER_DAT_0_2_10_T*>(r.get())) {
        // Sixty stages against 99 today. Stage 5 carries one clear flag that must stay and a talk
        // skip that is lost on the way from files before 0.2.40.
        v10->stage_dat.resize(60);  // an older stage list
        v10->stage_dat.at(5)->talk_skip_flag = true;
        v10->stage_dat.at(5)->clear_flag[1] = true;
    }
    return r;
}

// Object-graph bytes assembled record by record from the format's description, without the game's writer: the
// header, the library, one record per object (the first of a class carries its member names and types, a later one
// only the id of that first), members' values in their order (primitives as bare bytes, everything else as a
// record of its own), and the end.
class Graph {
public:
    using Write = std::function<void(Graph&)>;
    // Name, kind, prim and class_name go into the declaration of a class, value writes what
    // follows it. The declaration is written once for each class name, so later records of that
    // class must bring the same members in the same order; a difference would not be noticed here
    // but would shift what the reader sees.
    struct Member {
        std::string name;
        std::uint8_t kind;       // 0 primitive, 1 text, 2 object, 3 system class, 4 class, 7 primitive array
        std::uint8_t prim = 0;   // the primitive type of 0 and 7
        std::string class_name;  // 3 and 4
        Write value;
    };
    using Members = std::vector<Member>;

    // The format's own codes for primitive types. They are also what an array states about its
    // elements.
    static constexpr std::uint8_t BOOLEAN = 1, BYTE = 2, INT32 = 8, UINT16 = 14;
    // Object ids count up from 1, so the library's id is set well above those a test file reaches.
    static constexpr std::int32_t LIBRARY = 1000;

    std::string bytes(const std::string& root_class, const Members& root) {
        // The root is the first record written and so gets id 1, as the header promises. Ids and
        // output are never reset, so one Graph makes one file.
        byte(0);  // header: the root is object 1, header id -1, format 1.0
        raw<std::int32_t>(1);
        raw<std::int32_t>(-1);
        raw<std::int32_t>(1);
        raw<std::int32_t>(0);
        // The library has to come before the first record that refers to its id.
        byte(12);  // the library
        raw(LIBRARY);
        text("Virelle.Record");
        record(root_class, false, root);
        byte(11);
        return out_;
    }

    void byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    template <class T>
    void raw(T v) {
        // The bytes go out in the order of the machine, which has to be little-endian, as the
        // format is.
        char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        out_.append(b, sizeof v);
    }
    // A text with its length in 7-bit groups, lowest first.
    void text(std::string_view t) {
        auto n = static_cast<std::uint32_t>(t.size());
        // The length counts bytes, not characters. 200 goes out as 0xC8, the low seven bits 72
        // with the mark for more, and then 0x01. The loop runs at least once, so an empty text
        // still writes its zero length.
        do {
            byte(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        out_.append(t);
    }
    void record(const std::string& class_name, bool system, const Members& members) {
        // The id is taken before the members are written, so nested records get higher ones.
        const std::int32_t id = next_id_++;
        // The key is the full class name with its generic arguments: lists of two different
        // element types are two classes, each with its own declaration.
        if (auto seen = first_of_.find(class_name); seen != first_of_.end()) {
            byte(1);  // ClassWithId
            raw(id);
            raw(seen->second);
        } else {
            first_of_[class_name] = id;
            byte(system ? 4 : 5);  // SystemClassWithMembersAndTypes, ClassWithMembersAndTypes
            raw(id);
            text(class_name);
            raw(static_cast<std::int32_t>(members.size()));
            // Three passes, because the format stores all names, then all kinds, then the extra
            // type data. Text and object members have no such data; a system class gives its name,
            // and one of the library's classes its name and library id.
            for (const auto& m : members) text(m.name);
            for (const auto& m : members) byte(m.kind);
            for (const auto& m : members) {
                if (m.kind == 0 || m.kind == 7) byte(m.prim);
                if (m.kind == 3) text(m.class_name);
                if (m.kind == 4) {
                    text(m.class_name);
                    raw(LIBRARY);
                }
            }
            if (!system) raw(LIBRARY);
        }
        // The values follow without names or marks; only the order ties them to the declaration.
        for (const auto& m : members) m.value(*this);
    }
    void string_record(std::string_view s) {
        // Equal texts are written out again with a new id, never as a reference to an earlier one.
        byte(6);
        raw(next_id_++);
        text(s);
    }
    // ArraySinglePrimitive.
    template <class T>
    void primitive_array(std::uint8_t prim, const std::vector<T>& values) {
        byte(15);
        raw(next_id_++);
        raw(static_cast<std::int32_t>(values.size()));
        byte(prim);
        for (T v : values) raw(v);
    }
    // BinaryArray of one rank whose elements are records of a class (4) or a system class (3).
    void record_array(std::uint8_t kind, const std::string& element_class, const std::vector<Write>& elements) {
        // The length has to count null elements too, since a single ObjectNull record stands for
        // one element. The class name comes once for the array, and the library id only for the
        // library's classes.
        byte(7);
        raw(next_id_++);
        byte(0);  // single
        raw<std::int32_t>(1);
        raw(static_cast<std::int32_t>(elements.size()));
        byte(kind);
        text(element_class);
        if (kind == 4) raw(LIBRARY);
        for (const auto& e : elements) e(*this);
    }
    // BinaryArray of two ranks of Boolean, row by row.
    void flag_grid(std::int32_t rows, std::int32_t columns, const std::vector<std::pair<int, int>>& set) {
        // Both lengths come first, then one byte per cell with the column running fastest. In the
        // 8 by 3 grid used below, the cell (2, 1) is byte 2 * 3 + 1 = 7 counted from 0.
        byte(7);
        raw(next_id_++);
        byte(2);  // rectangular
        raw<std::int32_t>(2);
        raw(rows);
        raw(columns);
        byte(0);
        byte(BOOLEAN);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                byte(std::find(set.begin(), set.end(), std::pair(r, c)) != set.end() ? 1 : 0);
    }

private:
    std::string out_;
    std::int32_t next_id_ = 1;
    // The id of the first record of each class, which later records name instead of repeating the
    // declaration.
    std::map<std::string, std::int32_t> first_of_;
};

using Members = Graph::Members;
using Write = Graph::Write;

// The plus sign is how .NET names a class nested in another.
const std::string REC = "SAVE_DAT_scr+";
// A record's name inside a generic's arguments carries its library.
std::string arg(const std::string& record_name) {
    return "[" + REC + record_name + ", Virelle.Record]";
}
std::string list_of(const std::string& element) {
    return "System.Collections.Generic.List`1[" + element + "]";
}

// The value is copied into the lambda and written only when its record's turn comes, long after
// this function has returned. The builders that follow work the same way.
Graph::Member i32(std::string name, std::int32_t v) {
    return {std::move(name), 0, Graph::INT32, {}, [v](Graph& g) { g.raw(v); }};
}
Graph::Member u16(std::string name, std::uint16_t v) {
    return {std::move(name), 0, Graph::UINT16, {}, [v](Graph& g) { g.raw(v); }};
}
Graph::Member u8(std::string name, std::uint8_t v) {
    return {std::move(name), 0, Graph::BYTE, {}, [v](Graph& g) { g.byte(v); }};
}
Graph::Member flag(std::string name, bool v) {
    return {std::move(name), 0, Graph::BOOLEAN, {}, [v](Graph& g) { g.byte(v ? 1 : 0); }};
}
// A text is a record of its own with an id, unlike the numbers and flags, which are bare bytes.
Graph::Member str(std::string name, std::string v) {
    return {std::move(name), 1, 0, {}, [v](Graph& g) { g.string_record(v); }};
}
Graph::Member record(std::string name, const std::string& record_name, Members members) {
    return {std::move(name), 4, 0, REC + record_name,
            [record_name, members](Graph& g) { g.record(REC + record_name, false, members); }};
}
// T must be as wide as the type named by prim, since raw writes exactly its bytes; flags are
// therefore passed as std::uint8_t.
template <class T>
Graph::Member primitives(std::string name, std::uint8_t prim, std::vector<T> values) {
    return {std::move(name), 7, prim, {}, [prim, values](Graph& g) { g.primitive_array(prim, values); }};
}
// An array of records: a member of type object holding a one-rank array.
Graph::Member records(std::string name, const std::string& record_name, std::vector<Members> elements) {
    // The member is declared as a plain object, so it is the array itself that names the class of
    // its elements.
    return {std::move(name), 2, 0, {}, [record_name, elements](Graph& g) {
                std::vector<Write> each;
                for (const auto& e : elements)
                    each.push_back([record_name, e](Graph& h) { h.record(REC + record_name, false, e); });
                g.record_array(4, REC + record_name, each);
            }};
}
// A list: _items (an array at least as long), _size and _version. `element` is the element's generic argument,
// `element_kind` and `element_class` how the array declares its elements.
Write list_value(const std::string& element, std::uint8_t element_kind, const std::string& element_class,
                 std::vector<Write> items) {
    // Everything is captured by copy, because the lists built by the callers are gone when the
    // bytes are written.
    return [=](Graph& g) {
        // Counted before the spare null is added: one item gives _size 1 and an array of length 2.
        // A reader that went by the array's length would bring in an empty element at the end.
        const auto size = static_cast<std::int32_t>(items.size());
        std::vector<Write> padded = items;
        padded.push_back([](Graph& h) { h.byte(10); });  // the array's spare room: ObjectNull
        g.record(list_of(element), true,
                 {{"_items", 2, 0, {}, [=](Graph& h) { h.record_array(element_kind, element_class, padded); }},
                  i32("_size", size),
                  i32("_version", 3)});
    };
}
Graph::Member list(std::string name, const std::string& record_name, std::vector<Members> elements) {
    // One writer per element, all of the same class, so at most the first of them carries the
    // declaration.
    std::vector<Write> items;
    for (const auto& e : elements) items.push_back([=](Graph& g) { g.record(REC + record_name, false, e); });
    return {std::move(name), 3, 0, list_of(arg(record_name)),
            list_value(arg(record_name), 4, REC + record_name, items)};
}
// A grid: a list of lists of records.
Graph::Member grid(std::string name, const std::string& record_name, std::vector<std::vector<Members>> columns) {
    // The elements of the outer list are lists, which are system classes, so the array declares
    // kind 3 and no library id. The outer index is the first one in Wall_X_dat.at(x).at(y).
    const std::string inner = list_of(arg(record_name));
    std::vector<Write> items;
    for (const auto& column : columns) {
        std::vector<Write> cells;
        for (const auto& c : column) cells.push_back([=](Graph& g) { g.record(REC + record_name, false, c); });
        items.push_back(list_value(arg(record_name), 4, REC + record_name, cells));
    }
    return {std::move(name), 3, 0, list_of("[" + inner + "]"), list_value("[" + inner + "]", 3, inner, items)};
}
// A dictionary: Version, Comparer (null), HashSize and KeyValuePairs, an array of key-value records.
Graph::Member dictionary(std::string name, const std::string& key, const std::string& value, Graph::Member key_type,
                         Graph::Member value_type, std::vector<std::pair<Write, Write>> pairs) {
    // Key and value type each stand in their own brackets, and the pair class takes the same two
    // arguments as the dictionary.
    const std::string args = "[" + key + "],[" + value + "]";
    const std::string dict = "System.Collections.Generic.Dictionary`2[" + args + "]";
    const std::string pair = "System.Collections.Generic.KeyValuePair`2[" + args + "]";
    return {std::move(name), 3, 0, dict, [=](Graph& g) {
                std::vector<Write> each;
                for (const auto& [k, v] : pairs) {
                    // The two members passed in serve only as patterns for the kind and the type.
                    // Their name and value are replaced for each pair, which is why the callers
                    // leave them empty.
                    auto key_member = key_type, value_member = value_type;
                    key_member.name = "key", key_member.value = k;
                    value_member.name = "value", value_member.value = v;
                    each.push_back([=](Graph& h) { h.record(pair, true, {key_member, value_member}); });
                }
                // The entries stand in KeyValuePairs as key and value records; the comparer is a
                // null record, a single byte 10.
                g.record(dict, true,
                         {i32("Version", 1),
                          {"Comparer", 2, 0, {}, [](Graph& h) { h.byte(10); }},
                          i32("HashSize", 3),
                          {"KeyValuePairs", 2, 0, {}, [=](Graph& h) { h.record_array(3, pair, each); }}});
            }};
}
// These write a value without a member around it, as the keys and values of a dictionary need.
Write as_i32(std::int32_t v) {
    return [v](Graph& g) { g.raw(v); };
}
Write as_u16(std::uint16_t v) {
    return [v](Graph& g) { g.raw(v); };
}
Write as_record(const std::string& record_name, Members members) {
    return [=](Graph& g) { g.record(REC + record_name, false, members); };
}

// The numbers are written out instead of taken from today's enumerations, so a renumbering there
// makes the test fail rather than changing the file along with it.
constexpr std::uint16_t RURIRUZA = 1, REI_KUN = 54, GEM_STONE = 1, IG = 25, CHARGE_BEAM = 19;

// The old unit record: its kinds, level and the slot arrays (the free spells, and the switches from the normal
// attack on).
Members old_unit(std::uint16_t kind, std::uint16_t lv) {
    // The two arrays start at different slots: IG and CHARGE_BEAM are the frames 101 and 102,
    // while the flags begin with the normal attack. The switches of 101, 102 and 103 are therefore
    // off, on and off.
    return {u16("Base_knd", kind),
            u16("App_knd", kind),
            u16("Status_knd", kind),
            flag("get_flag", true),
            u16("lv", lv),
            primitives<std::uint16_t>("spell_knd", Graph::UINT16, {IG, CHARGE_BEAM}),
            primitives<std::uint8_t>("spell_flag", Graph::BOOLEAN, {1, 0, 1, 0})};
}
Graph::Member old_units(std::string name, std::uint16_t lv) {
    // The key is the unit's number. The empty record is just the pattern for the value's class.
    return dictionary(std::move(name), "System.Int32", arg("UNIT_DAT_T"), i32("", 0), record("", "UNIT_DAT_T", {}),
                      {{as_i32(RURIRUZA), as_record("UNIT_DAT_T", old_unit(RURIRUZA, lv))}});
}
// A unit record of 0.2.40, its slots in a dictionary by frame.
Write unit_0_2_40(std::uint16_t kind, std::uint16_t lv, std::int32_t frame, std::uint16_t spell, bool use,
                  std::int32_t spell_lv) {
    // Only one slot is given, under its frame number, so the upgrade meets a dictionary with the
    // other frames absent.
    auto slots =
        dictionary("Spell_dat", "System.Int32", arg("UNIT_SPELL_DAT"), i32("", 0), record("", "UNIT_SPELL_DAT", {}),
                   {{as_i32(frame), as_record("UNIT_SPELL_DAT", {u16("spell_knd", spell), flag("use_flag", use),
                                                                 i32("LV", spell_lv), i32("EXP", 0)})}});
    return as_record("UNIT_DAT_T_0_2_40", {u16("Base_knd", kind), u16("App_knd", kind), u16("Status_knd", kind),
                                           flag("get_flag", true), u16("lv", lv), slots});
}

// A main file of the version as its release wrote it: the members its record type declares, base type first, a
// member that a later type declares again under "<declaring type>+<field>".
std::string assembled_old_file(int version) {
    // The types build on one another, so a later version has the members of the earlier ones and
    // the conditions add up. The label 2025 belongs to the type 0.2.15.
    const bool v0_2_05 = version >= 2005, v0_2_10 = version >= 2010, v0_2_12 = version >= 2012,
               v0_2_15 = version >= 2025, v0_2_30 = version >= 2030, v0_2_40 = version >= 2040;
    Members m = {flag("first_flag", false), str("cafe_name", "古い喫茶"), i32("cafe_lv", 7), i32("gem", 1234)};
    // The year 2099 keeps the post from running out before it is checked. Its gift has a kind and
    // a number but no category.
    m.push_back(list("post_dat", "POST_BOX_T",
                     {{record("limit_time", "TIME_SAVE_T",
                              {u16("year", 2099), u16("month", 12), u16("day", 31), u16("hour", 23), u16("minute", 59),
                               u16("second", 59)}),
                       list("gift_list", "GIFT_T", {{u16("item_knd", GEM_STONE), i32("num", 500)}}),
                       str("name", "古い郵便"), str("text", "")}}));
    // Before 0.2.40 this is the unit list; from it on the old one stays behind, never read.
    m.push_back(old_units(v0_2_40 ? "PLAYER_DAT_T+Unit_dat" : "Unit_dat", v0_2_40 ? 5 : 40));
    if (v0_2_05) {
        m.push_back(i32("Ad_Power", 30));
        m.push_back(i32("Gacha_Point", 77));
    }
    if (v0_2_10) {
        std::vector<Members> stages;
        // Only the last of the six stages is marked; the neighbour at 4 stays empty, so values
        // that slipped by one place would be noticed.
        for (int i = 0; i < 6; ++i) {
            const bool fifth = i == 5;
            stages.push_back({primitives<std::uint8_t>("clear_flag", Graph::BOOLEAN,
                                                       {0, static_cast<std::uint8_t>(fifth ? 1 : 0), 0}),
                              {"mission_clear_flag",
                               7,
                               Graph::BOOLEAN,
                               {},
                               [fifth](Graph& g) {
                                   g.flag_grid(8, 3,
                                               fifth ? std::vector<std::pair<int, int>>{{2, 1}}
                                                     : std::vector<std::pair<int, int>>{});
                               }},
                              flag("talk_skip_flag", fifth)});
        }
        m.push_back(records("stage_dat", "STAGE_DAT_T", stages));
        // Once 0.2.30 declares walls of its own, the older list moves to the longer name. The two
        // hold different kinds, 5 here and 4 there, so a mix-up of the names can't pass.
        m.push_back(grid(v0_2_30 ? "PLAYER_DAT_0_2_10_T+Wall_X_dat" : "Wall_X_dat", "WALL_SAVE_T",
                         {{{i32("knd", 5)}}}));  // WOOD_00
    }
    // The values are 16 bits wide while the keys are 32, so the reader has to go by the declared
    // types of the pair.
    if (v0_2_12)
        m.push_back(dictionary("Limit_Item_num", "System.Int32", "System.UInt16", i32("", 0), u16("", 0),
                               {{as_i32(1), as_u16(2)}}));  // two beta gacha tickets
    if (v0_2_15) m.push_back(u8("Battle_Speed", 3));
    if (v0_2_30) {
        m.push_back(grid("Wall_X_dat", "WALL_SAVE_T_0_2_30",
                         {{{i32("knd", 4), i32("furniture_knd", 2), i32("deco_knd", 0)}}}));  // WINDOW_00, TABLE_MONO
        m.push_back(i32("GAME_version", 2030));
    }
    // The unit has level 40 here and level 5 in the older list left behind, so reading the wrong
    // list shows at once. The second unit, with a spell of level 9 in frame 103, is there for the
    // correction tied to the label 2040.
    if (v0_2_40)
        m.push_back(dictionary("Unit_dat", "System.Int32", arg("UNIT_DAT_T_0_2_40"), i32("", 0),
                               record("", "UNIT_DAT_T_0_2_40", {}),
                               {{as_i32(RURIRUZA), unit_0_2_40(RURIRUZA, 40, 101, IG, false, 3)},
                                {as_i32(REI_KUN), unit_0_2_40(REI_KUN, 12, 103, CHARGE_BEAM, true, 9)}}));
    return Graph().bytes(REC + graph::root_type_for_version(version), m);
}

}  // namespace

// The parameter is the version number as it stands in the file name.
class UpgradeTest : public RecordTest, public ::testing::WithParamInterface<int> {};

// A file made without the game's writer, read through the real start-up and upgrade chain: a reader and a writer
// that shared a mistake would pass the test below together, not this one.
TEST_P(UpgradeTest, AFileAssembledFromTheFormatArrivesWithItsValues) {
    const int version = GetParam();
    const std::string name = versioned_name(MAIN_SAVE_NAME, version);
    ASSERT_TRUE(record::ensure_save_dir());
    // The version in the file name tells the start-up how to read the bytes, so name and content
    // are made from the same number.
    ASSERT_TRUE(base::files::write_atomic(save_path(name), assembled_old_file(version)));
    INI_Calc();
    // A raised failure flag is let pass when the flag for a missing backup is raised with it;
    // alone it means that the main file wasn't read.
    ASSERT_FALSE(SAVE_LOAD_FAILD_flag && !BACKUP_NOT_FOUND_flag) << "main read failed";
    EXPECT_FALSE(live().first_flag);
    EXPECT_EQ(CAFE_NAME(), "古い喫茶");
    EXPECT_EQ(CAFE_LV(), 7);
    EXPECT_EQ(GEM(), 1234);
    const auto& unit = *UNIT_DAT(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE);
    EXPECT_EQ(unit.LV(), 40);
    EXPECT_TRUE(unit.get_flag);
    ASSERT_FALSE(out_POST_BOX_DAT().empty());
    // The old post is expected at the end of the box, whatever stands before it.
    const auto& post = *out_POST_BOX_DAT().back();
    EXPECT_EQ(post.name, "古い郵便");
    EXPECT_EQ(post.limit_time->year, 2099);
    // The file says nothing about a category, so the gift has to come out with None rather than
    // with a leftover value.
    const auto& gift = *post.gift_list.at(0);
    EXPECT_EQ(std::tuple(gift.item_knd, gift.num, gift.category),
              std::tuple(ITEM_DATA::ITEM_KND::GEM_STONE, 500, GIFT_CATEGORY::None));
    using SK = Spell_State::SPELL_KND;
    if (version < 2040) {
        // The slot arrays: free spells from element 0, switches from element 1 (element 0 is the normal attack).
        EXPECT_EQ(unit.Spell_dat.at(101)->spell_knd, SK::IG);
        EXPECT_EQ(unit.Spell_dat.at(102)->spell_knd, SK::CHARGE_BEAM);
        EXPECT_EQ(std::tuple(unit.Spell_dat.at(101)->use_flag, unit.Spell_dat.at(102)->use_flag,
                             unit.Spell_dat.at(103)->use_flag),
                  std::tuple(false, true, false));
    } else {
        // Files from 0.2.40 on name the slot themselves, so kind, switch and level are taken over
        // as they stand.
        EXPECT_EQ(
            std::tuple(unit.Spell_dat.at(101)->spell_knd, unit.Spell_dat.at(101)->use_flag, unit.Spell_dat.at(101)->LV),
            std::tuple(SK::IG, false, 3));
        // Only the file labelled 2040 gets the correction of this unit's slots.
        const auto& rei = *UNIT_DAT(CHAR_DATA_battle::UNIT_KND::REI_KUN);
        EXPECT_EQ(rei.LV(), 12);
        // The contents of the two files are the same. Under 2040 the slot turns into GERO_PUNCH at
        // level 0, under 2041 CHARGE_BEAM keeps its level 9.
        EXPECT_EQ(std::pair(rei.Spell_dat.at(103)->spell_knd, rei.Spell_dat.at(103)->LV),
                  version == 2040 ? std::pair(SK::GERO_PUNCH, 0) : std::pair(SK::CHARGE_BEAM, 9));
    }
    // A version that didn't have a member yet must leave today's default in place; here that is 0.
    EXPECT_EQ(live().Gacha_Point, version >= 2005 ? 77 : 0);
    if (version >= 2010) {
        EXPECT_TRUE(live().stage_dat.at(5)->clear_flag[1]);
        EXPECT_FALSE(live().stage_dat.at(5)->clear_flag[0]);
        EXPECT_TRUE(live().stage_dat.at(5)->mission_clear_flag[2][1]);
        EXPECT_FALSE(live().stage_dat.at(4)->mission_clear_flag[2][1]);
        // Files before 0.2.40 lose every talk skip on the way up.
        EXPECT_EQ(live().stage_dat.at(5)->talk_skip_flag, version >= 2040);
        // The 0.2.30 walls are read under their own name, the older ones under the name of the type that declared
        // them.
        EXPECT_EQ(get_Layout_Wall_X(0, 0)->knd,
                  version >= 2030 ? ITEM_DATA::WALL_KND::WINDOW_00 : ITEM_DATA::WALL_KND::WOOD_00);
        EXPECT_EQ(live().Wall_X_dat.at(0).at(0)->furniture_knd,
                  version >= 2030 ? ITEM_DATA::FURNITURE_KND::TABLE_MONO : ITEM_DATA::FURNITURE_KND::None);
    }
    EXPECT_EQ(get_Limit_Item(ITEM_DATA::LIMIT_ITEM_KND::NORMAL_GACHA_TICKET_BETA), version >= 2012 ? 2 : 0);
    // The speed's default is 10, not 0, so a file before 2025 must not overwrite it with an empty
    // value.
    EXPECT_EQ(BATTLE_SPEED(), version >= 2025 ? 3 : 10);
}

TEST_P(UpgradeTest, EveryOlderVersionArrivesWithItsValues) {
    const int version = GetParam();
    const std::string name = versioned_name(MAIN_SAVE_NAME, version);
    ASSERT_TRUE(record::ensure_save_dir());
    // The same path as above, but through the game's own writer, with complete records and with
    // lists shorter than today's.
    ASSERT_TRUE(base::files::write_atomic(save_path(name), graph::write_player(*old_record(version), version)));
    INI_Calc();
    EXPECT_FALSE(SAVE_LOAD_FAILD_flag && !BACKUP_NOT_FOUND_flag) << "main read failed";
    EXPECT_EQ(GEM(), 1234);
    EXPECT_EQ(CAFE_LV(), 7);
    const auto& unit = *UNIT_DAT(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE);
    EXPECT_EQ(unit.LV(), 40);
    EXPECT_TRUE(unit.get_flag);
    // The short lists have grown to today's lengths: items from 40, workers from 10 to 18,
    // missions from 50 to 79, and stages to 99.
    EXPECT_EQ(live().Item_Normal.size(), base::enum_count<ITEM_DATA::ITEM_KND>());
    EXPECT_EQ(live().Worker_dat.size(), 18u);
    EXPECT_EQ(live().Normal_mission_save_dat.size(), 79u);
    EXPECT_EQ(live().stage_dat.size(), 99u);
    // The upgraded record is saved at once under the present version's name, so the next start
    // needs no upgrade.
    EXPECT_TRUE(base::files::exists(save_path("Virelle_save_000002050.bin")));
    if (version <= 2030) {
        // The old slot arrays are read within their lengths.
        EXPECT_EQ(unit.Spell_dat.at(101)->spell_knd, Spell_State::SPELL_KND::IG);
        EXPECT_EQ(unit.Spell_dat.at(102)->spell_knd, Spell_State::SPELL_KND::CHARGE_BEAM);
        EXPECT_FALSE(unit.Spell_dat.at(101)->use_flag);
        EXPECT_TRUE(unit.Spell_dat.at(102)->use_flag);
        // The flag array ends after frame 103: frame 104 would be its fifth element, which isn't
        // there.
        EXPECT_TRUE(unit.Spell_dat.at(104)->use_flag);  // no fifth element: the new value stays
        EXPECT_FALSE(base::files::exists(save_path(name)));
        for (const auto& s : live().stage_dat) EXPECT_FALSE(s->talk_skip_flag);
    } else {
        // The old file is either still in place or kept as a backup, never both and never neither.
        // The last four characters cut from the name are ".bin".
        EXPECT_TRUE(base::files::exists(save_path(name)) ==
                    base::files::list(record::save_dir(), "BackUp_" + name.substr(0, name.size() - 4) + "*").empty());
    }
    if (version >= 2010) {
        EXPECT_TRUE(live().stage_dat.at(5)->clear_flag[1]);
    }
    // The old post arrives as an item gift without a category.
    ASSERT_FALSE(out_POST_BOX_DAT().empty());
    const auto& gift = *out_POST_BOX_DAT().back()->gift_list.at(0);
    EXPECT_EQ(std::tuple(gift.item_knd, gift.num, gift.category, gift.knd_name),
              std::tuple(ITEM_DATA::ITEM_KND::GEM_STONE, 500, GIFT_CATEGORY::None, std::string()));
    // The old file survives as a backup.
    EXPECT_EQ(base::files::list(record::save_dir(), "BackUp_" + name.substr(0, name.size() - 4) + "*").size(), 1u);
}

// Both parameterised tests run for each number. 2040 and 2041 are both needed, because one layout
// under two labels is treated differently.
INSTANTIATE_TEST_SUITE_P(Versions, UpgradeTest, ::testing::Values(2000, 2005, 2010, 2012, 2025, 2030, 2040, 2041));

// A number wider than its field (a file edited by hand) comes within the field's width and is logged, never wrapped.
TEST_F(RecordTest, AnOlderFilesNumberWiderThanItsFieldIsNotWrapped) {
    // The file declares the speed as a 32-bit number, while the record's field goes up to 255. Cut
    // to eight bits, 300 would become 300 - 256 = 44; the load has to give 255. The other members
    // are simply absent, which the reader accepts.
    ASSERT_TRUE(record::ensure_save_dir());
    ASSERT_TRUE(base::files::write_atomic(
        save_path(versioned_name(MAIN_SAVE_NAME, 2025)),
        Graph().bytes(REC + graph::root_type_for_version(2025),
                      {flag("first_flag", false), str("cafe_name", "古い喫茶"), i32("Battle_Speed", 300)})));
    std::vector<std::string> lines;
    const test_support::ScopedLogSink sink([&](base::log::Level, std::string_view m) { lines.emplace_back(m); });
    INI_Calc();
    base::log::set_sink(nullptr);
    EXPECT_EQ(CAFE_NAME(), "古い喫茶");
    EXPECT_EQ(BATTLE_SPEED(), 255);
    // The repair must be announced at the very start of a log line, so finding the text further in
    // doesn't count.
    EXPECT_TRUE(std::ranges::any_of(lines, [](const auto& l) { return l.find("範囲外の値を修復しました") == 0; }));
}

// An older file keeps a unit's level as it was stored, past its cap too: the load brings it, the cap and the spell
// and staff levels within the record's limits.
TEST_F(RecordTest, AnOlderFilesLevelsComeWithinTheRecordsLimits) {
    // old_record returns the base type; the cast reaches the 0.2.40 unit list, which the base
    // pointer hides.
    auto rec = std::dynamic_pointer_cast<PLAYER_DAT_0_2_40_T>(old_record(2041));
    auto& unit = *rec->PLAYER_DAT_0_2_40_T::Unit_dat.at(1);
    // The level goes in past the cap through restore_private. On loading, 500 comes down to the
    // unit's cap of 90, and the spell level 9999 to the game's limit.
    unit.restore_private(500, 0, 0);
    unit.Spell_dat.at(101)->LV = 9999;
    auto& other = *rec->PLAYER_DAT_0_2_40_T::Unit_dat.at(2);
    // The other end of the range: a cap of 7 is raised to 90 and level 0 to 1.
    other.LV_cap = 7;
    other.restore_private(0, 0, 0);
    // A staff member's own cap of 20 is valid and stays, so it is the level 77 that comes down to
    // 20.
    rec->Worker_dat.at(1)->LV = 77;
    rec->Worker_dat.at(1)->LV_cap = 20;
    ASSERT_TRUE(record::ensure_save_dir());
    ASSERT_TRUE(
        base::files::write_atomic(save_path(versioned_name(MAIN_SAVE_NAME, 2041)), graph::write_player(*rec, 2041)));
    base::log::set_sink([](base::log::Level, std::string_view) {});
    INI_Calc();
    base::log::set_sink(nullptr);
    ASSERT_FALSE(SAVE_LOAD_FAILD_flag && !BACKUP_NOT_FOUND_flag) << "main read failed";
    using U = CHAR_DATA_battle::UNIT_KND;
    EXPECT_EQ(UNIT_DAT(U::RURIRUZA_ZE)->LV(), 90);
    EXPECT_EQ(UNIT_DAT(U::RURIRUZA_ZE)->Spell_dat.at(101)->LV, GAME_define::SPELL_LV_CAP);
    EXPECT_EQ(UNIT_DAT(static_cast<U>(2))->LV_cap, 90);
    EXPECT_EQ(UNIT_DAT(static_cast<U>(2))->LV(), 1);
    EXPECT_EQ(WORKER_DAT(CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE)->LV, 20);
}

TEST_F(RecordTest, ReiKunFixOnlyForTheFileLabelled2040) {
    // The same bytes are read under both labels, so a difference between the two results can only
    // come from the version number. No files are involved; reader and upgrade are called directly.
    auto rec = std::dynamic_pointer_cast<PLAYER_DAT_0_2_40_T>(old_record(2040));
    const auto key = static_cast<int>(CHAR_DATA_battle::UNIT_KND::REI_KUN);
    rec->PLAYER_DAT_0_2_40_T::Unit_dat.at(key)->Spell_dat.at(103)->LV = 9;
    const std::string bytes = graph::write_player(*rec, 2040);
    auto a = Upgrade_PLAYER(graph::read_player(bytes, 2040), 2040);
    auto b = Upgrade_PLAYER(graph::read_player(bytes, 2041), 2041);
    EXPECT_EQ(a->Unit_dat.at(key)->Spell_dat.at(103)->spell_knd, Spell_State::SPELL_KND::GERO_PUNCH);
    EXPECT_EQ(a->Unit_dat.at(key)->Spell_dat.at(103)->LV, 0);
    EXPECT_EQ(b->Unit_dat.at(key)->Spell_dat.at(103)->LV, 9);
    // A root of another version's type is no record of this one.
    EXPECT_THROW(graph::read_player(bytes, 2030), record::SaveError);
}

TEST_F(RecordTest, OldestFilesReadTheirLayoutAndStageCompanions) {
    ASSERT_TRUE(record::ensure_save_dir());
    LAYOUT_SAVE_T layout;
    // Row and column differ, so an upgrade that swapped them would put the tile in the wrong
    // place.
    layout.Floor_dat.at(2).at(3)->knd = ITEM_DATA::FLOOR_KND::TEST_01;
    layout.Wall_X_dat.at(1).at(1)->knd = ITEM_DATA::WALL_KND::WOOD_00;
    layout.Worker_Cheam_list.at(0)->knd = CHAR_DATA_cafe::WORKER_KND::TSUBAKURA_QZ;
    base::files::write_atomic(save_path("Virelle_layout_000002000.bin"), graph::write_layout(layout));
    // Besides being short, the array is null everywhere except at 12, so the load has to cope with
    // empty entries. Index 12 is the stage asked for by its key below.
    std::vector<std::shared_ptr<STAGE_DAT::STAGE_SAVE_DAT_T>> stages(50);  // fewer stage keys than today
    stages[12] = std::make_shared<STAGE_DAT::STAGE_SAVE_DAT_T>(12);
    stages[12]->clear_flag[2] = true;
    stages[12]->mission_clear_flag[2][1] = true;
    base::files::write_atomic(save_path("Virelle_stage_000002000.bin"), graph::write_stage_array(stages));
    base::files::write_atomic(save_path("Virelle_version.bin"), "1");
    base::files::write_atomic(save_path("Virelle_save_000002000.bin"), graph::write_player(*old_record(2000), 2000));
    // The event file has no version in its name; after the start it has to exist under the name
    // ending in 2025, with its flag intact.
    EVENT_SAVE_DAT_T old_event;
    old_event.bool_list.insert_or_assign(EVENT_KND::XMAS_PRESENT, true);
    base::files::write_atomic(save_path("Virelle_Event_save.bin"), graph::write_event(old_event));

    INI_Calc();
    EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
    EXPECT_EQ(get_Layout_Floor(2, 3)->knd, ITEM_DATA::FLOOR_KND::TEST_01);
    EXPECT_EQ(get_Layout_Wall_X(1, 1)->knd, ITEM_DATA::WALL_KND::WOOD_00);
    EXPECT_EQ(get_STAGE_DAT(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_02_04)->mission_clear_flag[2][1], true);
    EXPECT_TRUE(EVENT_SAVE_DAT->bool_list.at(EVENT_KND::XMAS_PRESENT));
    // The companions are used up by the upgrade: their values are in the new record now, and a
    // file left behind could be read in again.
    for (auto name : {"Virelle_layout_000002000.bin", "Virelle_stage_000002000.bin", "Virelle_version.bin",
                      "Virelle_save_000002000.bin"})
        EXPECT_FALSE(base::files::exists(save_path(name))) << name;
    EXPECT_TRUE(base::files::exists(save_path("Virelle_Event_save_000002025.bin")));
}

TEST_F(RecordTest, AStageFileOfAnotherTypeChangesNothingAndTheUpgradeGoesOn) {
    ASSERT_TRUE(record::ensure_save_dir());
    // Builds a well-formed file whose root is an array of the given type, so a refusal can only
    // come from the type and not from broken bytes. The length is taken from the values and always
    // fits them.
    auto array_of = [](nrbf::TypeSpec type, std::vector<nrbf::Value> values) {
        auto a = nrbf::make_array(std::move(type), {static_cast<std::int32_t>(values.size())});
        a->elements = std::move(values);
        return nrbf::write(a);
    };
    auto num = [](int v) { return nrbf::Value(nrbf::prim_int(nrbf::Prim::Int32, v)); };
    const nrbf::TypeSpec ints = nrbf::primitive_type(nrbf::Prim::Int32);
    // All of these can be read as files of the format but aren't arrays of stage records. The
    // empty array shows that the element type has to be checked even when there is no element to
    // look at.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"numbers", array_of(ints, {num(3), num(1), num(4)})},
        {"no numbers", array_of(ints, {})},
        {"texts", array_of(nrbf::string_type(), {std::string("x")})},
        {"objects", array_of(nrbf::TypeSpec{nrbf::BinaryType::Object, {}, {}}, {num(7)})},
        {"the layout record", graph::write_layout(LAYOUT_SAVE_T{})},
    };
    const std::string path = save_path("Virelle_stage_000002000.bin");
    // A reference to the global list, so the load under test works on the very slots examined
    // here.
    auto& slots = STAGE_DAT::stage_save_dat;
    for (const auto& c : cases) {
        // Each case starts with one known stage at 7. Comparing the pointer afterwards shows that
        // the load neither replaced nor cleared it.
        slots.assign(static_cast<std::size_t>(STAGE_DAT::STAGE_KND_NUM), nullptr);
        const auto kept = slots[7] = std::make_shared<STAGE_DAT::STAGE_SAVE_DAT_T>(7);
        ASSERT_TRUE(base::files::write_atomic(path, c.bytes));
        EXPECT_NO_THROW(STAGE_DAT::LOAD_STAGE_DAT()) << c.what;
        ASSERT_EQ(slots.size(), static_cast<std::size_t>(STAGE_DAT::STAGE_KND_NUM)) << c.what;
        EXPECT_EQ(slots[7], kept) << c.what;
    }
    // Emptied again so that nothing from the cases above gets into the upgrade that follows.
    slots.assign(static_cast<std::size_t>(STAGE_DAT::STAGE_KND_NUM), nullptr);
    // The oldest record beside such a file upgrades from its own values, not from a backup.
    ASSERT_TRUE(base::files::write_atomic(path, cases[0].bytes));
    ASSERT_TRUE(base::files::write_atomic(save_path("Virelle_save_000002000.bin"),
                                          graph::write_player(*old_record(2000), 2000)));
    INI_Calc();
    // A .damaged file would mean that the main file was blamed for the companion's wrong type.
    EXPECT_FALSE(base::files::exists(save_path("Virelle_save_000002000.bin.damaged")));
    EXPECT_EQ(GEM(), 1234);
    EXPECT_EQ(live().stage_dat.size(), 99u);
}

TEST_F(RecordTest, FailedUpgradeKeepsTheOldFileAndItsCompanions) {
    ASSERT_TRUE(record::ensure_save_dir());
    auto bytes = graph::write_player(*old_record(2030), 2030);
    // Half of the bytes are missing, so the reader fails in the middle of the record.
    bytes.resize(bytes.size() / 2);
    base::files::write_atomic(save_path("Virelle_save_000002030.bin"), bytes);
    base::files::write_atomic(save_path("Virelle_stage_000002000.bin"), "");
    INI_Calc();
    EXPECT_TRUE(SAVE_LOAD_FAILD_flag);
    EXPECT_TRUE(base::files::exists(save_path("Virelle_save_000002030.bin.damaged")));
    // The companions go only after an upgrade that succeeded. Here the stage file stays, and the
    // torn main file is set aside under a new name instead of being deleted.
    EXPECT_TRUE(base::files::exists(save_path("Virelle_stage_000002000.bin")));
    // The game goes on with a fresh record: 0, not the 1234 that stood in the torn file.
    EXPECT_EQ(GEM(), 0);
}
