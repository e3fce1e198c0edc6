// Item icons, spell chips, and the element, type and buff marks.
#include <fmt/format.h>

#include <set>

#include "baker/assets.h"
#include "baker/glyphs.h"
#include "baker/svg_kit.h"
#include "base/enum.h"
#include "catalog/items/item_asset_addresses.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/spell_kinds.h"

namespace bake {

using namespace bake::svg;

namespace {

// Passing 0 to rfind lets it match only at the very start, so the rest of a long name is never
// searched. A prefix longer than the name gives npos and so false.
bool starts(const std::string& s, const std::string& p) {
    return s.rfind(p, 0) == 0;
}
// Finds the word at any place in the name. A name can hold several of the words asked for, so
// callers that chain these tests depend on their order.
bool has(const std::string& s, const std::string& p) {
    return s.find(p) != std::string::npos;
}

// A soft round shadow under an icon's object.
std::string shadow(double y = 222, double rx = 70) {
    // The last two digits of the colour are its opacity: 33 of ff is one fifth. Callers put the
    // shadow first in their string, because later SVG elements cover earlier ones.
    return ellipse(128, y, rx, 12, solid("#2a214033"));
}

// The shadow stays outside the rotated group, so it lies level while the ticket leans 12 degrees
// about the middle of the 256-px picture. The label's size is counted in bytes: "SKIP" has 4 and
// is set at 34, "8th" has 3 and is set at 46, and "α" takes 2 bytes in UTF-8 and keeps the large
// size.
std::string ticket(const std::string& colour, const std::string& label, const std::string& mark) {
    std::string s = shadow(226, 90);
    s += group("rotate(-12 128 128)",
               path("M28,70 L228,70 L228,106 C214,108 214,148 228,150 L228,186 L28,186 L28,150 C42,148 42,108 28,106Z",
                    flat(colour, 7)) +
                   path("M44,84 L212,84 L212,172 L44,172Z", {"none", shade(colour, 0.5), 4, 1}) +
                   line(170, 78, 170, 178, ink, 4, "butt") + glyph::at(mark, amber, 200, 128, 42) +
                   text(104, 144, label, label.size() > 3 ? 34 : 46, text_col, "middle", 8));
    return s;
}

// The label is measured in bytes here too. "EXP" has 3 and is set at 44, "EXP+" has 4 and drops to
// 36, and the single character "即" is 3 bytes in UTF-8, so it keeps the large size.
std::string card(const std::string& colour, const std::string& mark, const std::string& mark_colour,
                 const std::string& label) {
    std::string s = shadow(232, 80);
    s += rect(58, 28, 140, 196, 18, flat(colour, 7)) + rect(72, 42, 112, 112, 12, flat(shade(colour, 0.55), 5));
    s += glyph::at(mark, mark_colour, 128, 98, 86);
    s += text(128, 202, label, label.size() > 3 ? 36 : 44, text_col, "middle", 8);
    return s;
}

std::string coins(int n, const std::string& label) {
    std::string s = shadow(230, 90);
    // Coins fill three columns from the left, then start a row 36 px higher, and odd ones are
    // lifted 8 px so the pile looks uneven. With n = 3 they stand at (82, 176), (128, 168) and
    // (174, 176). Each is a dark ellipse with a lighter one 10 px above it, which gives the coin
    // its thickness.
    for (int i = 0; i < n; ++i) {
        const int column = i % 3, row = i / 3;
        const double x = 128 + (column - 1) * 46, y = 176 - row * 36 - (i % 2) * 8;
        s += ellipse(x, y + 10, 42, 16, flat("#c98a1c")) + ellipse(x, y, 42, 16, flat("#f5b843"));
    }
    s += glyph::at("coin", amber, 128, 86, 110);
    // An empty label leaves the text element out, as C_Money does.
    if (!label.empty()) s += text(128, 236, label, 40, text_col, "middle", 8);
    return s;
}

// The rank is the text after "UNIT_DISC_". It picks the colour and is also written in the middle,
// so a rank outside S, A, B and C still shows its own letter, on the grey-violet disc.
std::string disc(const std::string& rank) {
    const std::string c = rank == "S"   ? "#f5b843"
                          : rank == "A" ? "#ef6555"
                          : rank == "B" ? "#58a8ee"
                          : rank == "C" ? "#35b597"
                                        : "#b3a9d1";
    std::string s = shadow(228, 88);
    s += circle(128, 124, 96, flat(c, 7)) + circle(128, 124, 70, {"none", shade(c, 0.35), 10, 1});
    s += path("M60,80 A80,80 0 0 1 110,46", {"none", "#ffffffaa", 10, 1});
    s += circle(128, 124, 30, flat(well, 6)) + text(128, 142, rank, 50, text_col, "middle", 0);
    return s;
}

std::string spell_memory(const std::string& type, int level) {
    static const std::map<std::string, std::pair<std::string, std::string>> marks = {
        {"ALL", {"star", "#f5b843"}},    {"STRIKE", {"hammer", "#ef6555"}}, {"SLASH", {"sword", "#58a8ee"}},
        {"SHOT", {"bullet", "#f5b843"}}, {"MAGIC", {"star", "#e07ad8"}},    {"SCIENCE", {"flask", "#5cc87a"}},
        {"TRICK", {"card", "#7a58b8"}}};
    // The count test keeps at() from throwing, so a type without a row becomes an amber star card.
    // The pair is copied, so mark and colour are not tied to the table.
    auto [mark, colour] = marks.count(type) ? marks.at(type) : std::pair<std::string, std::string>{"star", amber};
    std::string s = shadow(232, 76);
    // The trick violet is close to the lighter panels, so its card is a paler violet.
    s += path("M62,30 L170,30 L196,56 L196,222 L62,222Z", flat(type == "TRICK" ? shade(colour, 0.25) : colour, 7));
    s += rect(80, 52, 96, 96, 10, flat(well, 5)) + glyph::at(mark, colour, 128, 100, 70);
    // The first `level` of the three stars are lit: level 2 lights those at x = 92 and 128 and
    // leaves 164 dull. Level 0 lights none, and a level above 3 looks the same as 3.
    for (int i = 0; i < 3; ++i) s += glyph::at("star", i < level ? amber : "#5a5078", 92 + i * 36, 186, 32);
    return s;
}

// Picks the drawing by the record's file name. Whole names and prefixes are tested in one chain
// and the first match wins. A name that matches nothing gets a question mark, so a new item still
// receives a picture and the bake goes on.
std::string item_svg(const std::string& f) {
    std::string s;
    if (f == "Gem")
        s = shadow() + glyph::at("gem", "#9b6bf0", 128, 122, 190);
    else if (f == "None")
        s = shadow() + rect(54, 96, 148, 120, 10, flat("#ef6555", 7)) + rect(44, 70, 168, 40, 8, flat("#f27b6d", 7)) +
            rect(114, 70, 28, 146, 0, flat(amber, 6)) +
            path("M128,70 C96,30 70,44 90,66Z M128,70 C160,30 186,44 166,66Z", flat(amber, 6));
    else if (f == "Cafe_extend_icon")
        s = shadow() + rect(36, 46, 184, 164, 14, flat(sky, 7)) +
            path(
                "M56,66 L200,66 M56,98 L200,98 M56,130 L200,130 M56,162 L200,162 M88,56 L88,200 M128,56 L128,200 "
                "M168,56 L168,200",
                {"none", "#ffffff66", 3, 1}) +
            glyph::at("arrow_up", amber, 128, 128, 96);
    else if (starts(f, "Ticket_")) {
        // 7 is the length of "Ticket_". The other substr offsets in this chain are likewise the
        // lengths of the prefixes just tested, so a prefix and its offset have to change together.
        const std::string t = f.substr(7);
        if (t == "UNIT_SHOUGATSU_2022")
            s = shadow() + path("M66,64 L190,64 L204,222 L52,222Z", flat("#e0473a", 7)) +
                path("M66,64 C96,40 160,40 190,64", flat("#c23a2e", 6)) + rect(92, 104, 72, 96, 6, flat("#fff6e5", 5)) +
                text(128, 166, "寿", 52, "#e0473a") + glyph::at("star", amber, 128, 64, 34);
        else {
            // The words are tested in order and the first one found decides. A suffix holding both
            // XMAS and UNIT comes out red with a snowflake and "Xmas", because the UNIT test for
            // the sword comes later. The new year ticket is matched whole above, since it has a
            // drawing of its own.
            const std::string c = has(t, "XMAS")                       ? "#d94a4a"
                                  : has(t, "MELON")                    ? "#7fcf5a"
                                  : has(t, "SUIKAN")                   ? jade
                                  : has(t, "WORKER") || has(t, "CAFE") ? "#e79a3c"
                                                                       : "#8c6fe0";
            const std::string mark = has(t, "XMAS")     ? "snowflake"
                                     : has(t, "MELON")  ? "leaf"
                                     : has(t, "SUIKAN") ? "star"
                                     : has(t, "UNIT")   ? "sword"
                                                        : "cup";
            // ALPHA and BETA change only the label; colour and mark come from the other words in
            // the name. A ticket with none of these words reads "GO".
            const std::string label = has(t, "SUIKAN")  ? "8th"
                                      : has(t, "XMAS")  ? "Xmas"
                                      : has(t, "MELON") ? "MELON"
                                      : has(t, "ALPHA") ? "α"
                                      : has(t, "BETA")  ? "β"
                                                        : "GO";
            s = ticket(c, label, mark);
        }
    } else if (f == "Stage_Skip_Ticket")
        s = ticket("#58a8ee", "SKIP", "fast");
    else if (starts(f, "Cook_time_cut_"))
        s = card("#35b597", "clock", "#35b597", f.substr(14) == "ALL" ? "即" : f.substr(14));
    else if (starts(f, "CAFE_EXP_")) {
        // The name has to end in a digit, which is turned into its value here. The remainder by 4
        // keeps the colour index inside the table for digits above 3. Digit 0 gives the plain
        // label "EXP" and digit 2 gives "EXP++".
        const int n = f.back() - '0';
        static const char* cs[] = {"#b3a9d1", "#58a8ee", "#35b597", "#f5b843"};
        s = card(cs[n % 4], "cup", "#fff6e5", std::string(n + 1, '+') == "+" ? "EXP" : "EXP" + std::string(n, '+'));
    } else if (starts(f, "BATTLE_EXP_")) {
        // The closing digit works as it does for CAFE_EXP_: BATTLE_EXP_3 takes the fourth colour
        // and the label "EXP+++". The text size is fixed at 40 here, whatever the length of the
        // label.
        const int n = f.back() - '0';
        static const char* cs[] = {"#b3a9d1", "#58a8ee", "#ef6555", "#f5b843"};
        s = shadow() + glyph::at("book", cs[n % 4], 128, 118, 190) + glyph::at("sword", "#e8eef5", 128, 112, 80) +
            text(128, 240, n ? "EXP" + std::string(n, '+') : "EXP", 40, text_col, "middle", 8);
    } else if (f == "C_Money")
        s = coins(3, "");
    else if (starts(f, "CAFE_MONEY_")) {
        // Only the three amounts compared below have their own text; whatever else follows the
        // prefix is labelled "50K".
        const std::string v = f.substr(11);
        s = shadow() + path("M70,96 C40,130 42,222 128,222 C214,222 216,130 186,96Z", flat("#c9a36a", 7)) +
            path("M92,96 L80,52 L176,52 L164,96Z", flat("#b48a50", 7)) + line(88, 96, 168, 96, ink, 8) +
            glyph::at("coin", amber, 128, 156, 70) +
            text(128, 244,
                 v == "1000"    ? "1K"
                 : v == "10000" ? "10K"
                 : v == "30000" ? "30K"
                                : "50K",
                 40, text_col, "middle", 8);
    } else if (f == "B_MONEY")
        s = shadow() + ellipse(128, 134, 92, 92, flat("#9fb4d8", 7)) +
            ellipse(128, 134, 68, 68, {"none", "#6d83ab", 6, 1}) + glyph::at("fist", "#dfe8f7", 128, 134, 90);
    else if (starts(f, "ZBC_")) {
        // Only the exact name "ZBC_R" gives the red capsule; other names with this prefix are
        // black. The body's outline is drawn a second time after the paler lower half, because
        // that half covers the inner edge of the first one.
        const bool black = f != "ZBC_R";
        const std::string c = black ? "#3d3552" : "#e0473a";
        // The black capsule is glossy: a pale rim inside its outline shows its shape on a dark panel.
        s = shadow() +
            group("rotate(-30 128 128)",
                  rect(84, 40, 88, 176, 44, flat(c, 7)) + rect(84, 128, 88, 88, 0, solid(shade(c, 0.25))) +
                      rect(84, 40, 88, 176, 44, flat("none", 7)) +
                      (black ? rect(94, 50, 68, 156, 34, {"none", shade(c, 0.5), 8, 1}) : "") +
                      text(128, 116, "Z", 50, text_col, "middle", 0) + ellipse(108, 76, 10, 20, solid("#ffffff55")));
    } else if (starts(f, "UNIT_DISC_"))
        s = disc(f.substr(10));
    else if (f == "Stamina_50")
        s = shadow() + glyph::at("battery", "#35b597", 128, 116, 200) + text(128, 238, "50", 44, text_col, "middle", 8);
    else if (f == "AD_POWER")
        // A slate set, lighter than the panels, so that the screen shows in its frame.
        s = shadow() + rect(40, 56, 176, 126, 14, flat("#8f86a8", 7)) + rect(56, 70, 144, 96, 8, flat(sky, 5)) +
            glyph::at("star", amber, 128, 118, 70) + rect(96, 182, 64, 26, 6, flat("#8f86a8", 6));
    else if (starts(f, "Spell_Upgrade/SU_")) {
        const std::string rest = f.substr(17);
        // Splitting at the last underscore lets the type itself hold underscores: "SLASH_2" gives
        // type SLASH and level 2. The part after it must begin with a number, since std::stoi
        // throws otherwise and the exception ends the bake with an error.
        const auto us = rest.rfind('_');
        s = spell_memory(rest.substr(0, us), std::stoi(rest.substr(us + 1)));
    } else
        s = shadow() + glyph::at("question", amber, 128, 128, 160);
    return doc(256, 256, s);
}

// "00" stands for a chip without an element: it gets a fixed grey and a question mark, and
// element_colour is not asked. Any other text goes to element_colour and is also written on the
// chip.
std::string chip_svg(const std::string& letter) {
    const std::string c = letter == "00" ? "#6f6790" : element_colour(letter);
    std::string s = shadow(230, 70);
    s += path("M128,24 L206,70 L206,170 L128,216 L50,170 L50,70Z", flat(c, 7));
    s +=
        path("M128,24 L206,70 L128,116 L50,70Z", solid(shade(c, 0.3))) + path("M128,116 L128,216", {"none", ink, 4, 1});
    // The lighter top face and the middle edge are painted over the inner half of the body's
    // outline, so the outline is drawn again without a fill.
    s += path("M128,24 L206,70 L206,170 L128,216 L50,170 L50,70Z", flat("none", 7));
    s += circle(128, 118, 34, flat(well, 5));
    s += text(128, 134, letter == "00" ? "?" : letter, 44, c, "middle", 0);
    return doc(256, 256, s);
}

}  // namespace

// The item data is set up before the loop asks for addresses and records. Kinds are then taken in
// enum order, which matters where two of them share an address.
void add_item_icons(std::vector<Asset>& out) {
    ITEM_DATA::Ini_ITEM_DATA();
    std::set<std::string> done;
    for (auto knd : base::enum_values<ITEM_DATA::ITEM_KND>()) {
        if (knd == ITEM_DATA::ITEM_KND::None) continue;
        const std::string address = ITEM_DATA::item_icon_address(knd);
        // Kinds that share an address give one asset, drawn for the first of them, so the list
        // does not hold two recipes for the same address. Empty addresses are dropped before they
        // reach the set.
        if (address.empty() || !done.insert(address).second) continue;
        const auto rec = ITEM_DATA::Out_Item_knd_dat(knd);
        // The address says where the picture goes, while the record's file name chooses what is
        // drawn.
        out.push_back(picture(address, 256, 256, item_svg(rec->file_name)));
    }
    // The chips come from this fixed list and not from the item kinds, so a new element letter has
    // to be added here and be known to element_colour.
    for (const char* l : {"00", "R", "C", "Y", "B", "G", "W", "D", "P", "N"})
        out.push_back(picture(fmt::format("Img/Item/Spell_Chip_{}.png", l), 256, 256, chip_svg(l)));
}

// The three loops walk whole enums, so a new enumerator is picked up without a change here. Its
// mark is looked up with at(), which throws when the table has no row, and the bake then stops
// with an error. A new element, type or buff therefore needs its row first.
void add_battle_icons(std::vector<Asset>& out) {
    static const std::map<std::string, std::string> element_marks = {
        {"FIRE", "flame"}, {"WATER", "drop"}, {"THUNDER", "bolt"}, {"EARTH", "rock"},   {"WIND", "leaf"},
        {"SAINT", "sun"},  {"DARK", "moon"},  {"SPIRIT", "wisp"},  {"NORMAL", "circle"}};
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>()) {
        if (e == Spell_State::ELEMENT_KND::None) continue;
        const std::string n(base::enum_name(e));
        const std::string c = element_colour(n);
        const std::string s = circle(64, 64, 58, flat(well, 6)) + circle(64, 64, 50, {"none", c, 4, 1}) +
                              glyph::at(element_marks.at(n), c, 64, 64, 78);
        out.push_back(picture("Img/Etc/Element_icon/Element_icon_" + n + ".png", 128, 128, doc(128, 128, s)));
    }
    static const std::map<std::string, std::pair<std::string, std::string>> type_marks = {
        {"STRIKE", {"hammer", "#ef6555"}}, {"SLASH", {"sword", "#58a8ee"}},   {"SHOT", {"bullet", "#f5b843"}},
        {"MAGIC", {"star", "#e07ad8"}},    {"SCIENCE", {"flask", "#5cc87a"}}, {"TRICK", {"card", "#7a58b8"}}};
    for (auto t : base::enum_values<Spell_State::TYPE_KND>()) {
        if (t == Spell_State::TYPE_KND::None) continue;
        const std::string n(base::enum_name(t));
        auto [mark, c] = type_marks.at(n);
        const std::string s = rect(6, 6, 116, 116, 24, flat(shade(c, -0.45), 6)) + glyph::at(mark, c, 64, 64, 84);
        out.push_back(picture("Img/Etc/Type_icon/" + n + "_icon.png", 128, 128, doc(128, 128, s)));
    }
    // Stat changes: the stat's mark on a gold panel; ailments: their mark on a dark panel.
    static const std::map<std::string, std::pair<std::string, std::string>> buff_marks = {
        {"HP", {"heart", "#ef6555"}},         {"MP", {"drop", "#58a8ee"}},
        {"ATK", {"sword", "#ef6555"}},        {"S_ATK", {"star", "#e07ad8"}},
        {"DEF", {"shield", "#58a8ee"}},       {"S_DEF", {"magic_shield", "#7a58b8"}},
        {"SPD", {"wing", "#5cc87a"}},         {"CRI", {"crosshair", "#f5b843"}},
        {"AVD", {"fast", "#9fd6ff"}},         {"LUK", {"clover", "#5cc87a"}},
        {"MOV", {"foot", "#c08a4e"}},         {"SPELL_SPD", {"hourglass", "#e07ad8"}},
        {"POISON", {"skull", "#8bd05a"}},     {"ONFIRE", {"flame", "#ef6555"}},
        {"FREEZE", {"snowflake", "#9fd6ff"}}, {"PARALYSIS", {"bolt", "#f5d443"}},
        {"CONFUSION", {"swirl", "#e07ad8"}},  {"BLIND", {"eye_cross", "#b3a9d1"}},
        {"WINCE", {"sweat", "#f5b843"}},      {"SLEEP", {"zz", "#9fd6ff"}},
        {"DEATH", {"skull", "#b3a9d1"}}};
    for (auto b : base::enum_values<Spell_State::BUFF_KND>()) {
        if (b == Spell_State::BUFF_KND::None) continue;
        const std::string n(base::enum_name(b));
        auto [mark, c] = buff_marks.at(n);
        // The split goes by the enumerator's number, so it depends on the order of BUFF_KND: a
        // stat inserted before value 13 pushes the ones after it along, and the last stat would
        // get the dark ailment panel.
        const bool ailment = static_cast<int>(b) >= 13;
        const std::string bg = ailment ? "#3b2f5e" : "#4a3f2a";
        // JPEG has no transparency, so a full square of background colour lies under the rounded
        // panel and fills its corners.
        std::string s = rect(0, 0, 128, 128, 0, solid(bg)) +
                        rect(6, 6, 116, 116, 20, flat(ailment ? panel : "#6b5a34", 5)) + glyph::at(mark, c, 64, 64, 84);
        out.push_back(jpeg_picture("Img/Battle/Buff/Buff_" + n + ".jpg", 128, 128, doc(128, 128, s)));
    }
}

}  // namespace bake
