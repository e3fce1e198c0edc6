/*
 * Turns the rows of a talk CSV into a cast and a list of pages, then works out which pictures
 * those pages need. The cell parsers throw std::invalid_argument, and the loader rethrows it as
 * ScriptError with the row index. A page starts from the slots of the page before it, and its
 * per-slot cells are laid over that copy. Face lookup and the picture scan run on loaded pages,
 * because a face of -1 is resolved by walking back through earlier ones.
 */
#include "story/talk/talk_script.h"

#include <charconv>
#include <cmath>

#include "base/strings.h"
#include "base/text_format.h"

namespace talk {

using CHAR_DATA_talk::TALK_CHAR_KND;
using Rows = My_Library::my_CSV::Rows;

namespace {

// A cell part read as a number or flag; throws a message naming what it expected.
std::string_view number_text(std::string_view text) {
    text = base::trim(text);
    // std::from_chars does not accept a leading plus sign, so "+3" has to lose it here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

int to_int(std::string_view part) {
    const auto t = number_text(part);
    int v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Requiring the parse to stop at the end of the text makes "12a" an error instead of 12.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw std::invalid_argument(base::cformat("整数ではありません：\"{0}\"", part));
    return v;
}

float to_float(std::string_view part) {
    const auto t = number_text(part);
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // std::from_chars also reads "inf" and "nan", so the finite check keeps those out of positions
    // and scales.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        throw std::invalid_argument(base::cformat("数値ではありません：\"{0}\"", part));
    return v;
}

bool to_bool(std::string_view part) {
    const auto t = base::to_lower_ascii(base::trim(part));
    if (t == "true") return true;
    if (t == "false") return false;
    throw std::invalid_argument(base::cformat("True/Falseではありません：\"{0}\"", part));
}

using Entry = std::vector<std::string_view>;

// The entries of a per-slot cell; none when its first entry is empty.
std::vector<Entry> entries_of(std::string_view cell) {
    // '@' separates entries and '=' separates the parts of one: "0=1=2@1=0=3" gives {0,1,2} and
    // {1,0,3}. The parts are views, so the cell must outlive them.
    std::vector<Entry> out;
    const auto list = base::split(cell, '@');
    if (list.empty() || list.front().empty()) return out;
    for (auto e : list) out.push_back(base::split(e, '='));
    return out;
}

void need_parts(const Entry& e, std::size_t n, const char* column) {
    if (e.size() < n) throw std::invalid_argument(base::cformat("{0}の項目が足りません", column));
}

// Slots are created only for the first page, one per cast member, so a script with two members
// accepts slots 0 and 1 and throws on 2.
Talk_dat_T::Char_dat_T& slot_of(Talk_dat_T& page, const Entry& e) {
    const int i = to_int(e.at(0));
    if (i < 0 || static_cast<std::size_t>(i) >= page.Char_dat.size())
        throw std::invalid_argument(base::cformat("スロット番号が範囲外です：{0}", i));
    return page.Char_dat[static_cast<std::size_t>(i)];
}

// Returns null when the row is too short to reach the column, so trailing columns may be left out.
const std::string* cell(const std::vector<std::string>& row, CSV_INDEX column) {
    const auto i = static_cast<std::size_t>(column);
    return i < row.size() ? &row[i] : nullptr;
}

void apply_slots(const std::vector<std::string>& row, Talk_dat_T& page) {
    // Entries are applied from left to right, so a slot named twice in a cell keeps the later
    // values. The slot number is checked before the column's own function sees the entry.
    auto each = [&](CSV_INDEX column, const auto& f) {
        if (const auto* c = cell(row, column))
            for (const auto& e : entries_of(*c)) f(e, slot_of(page, e));
    };
    // "0=2=-1" puts cast member 2 in slot 0 and leaves its face to resolve_face. The cast index is
    // not range-checked here; Get_Resouce_Path skips entries outside the cast.
    each(CSV_INDEX::FACE_KND, [](const Entry& e, Talk_dat_T::Char_dat_T& s) {
        need_parts(e, 3, "FACE_KND");
        s.char_num = to_int(e[1]);
        s.face_num = to_int(e[2]);
    });
    // A bare slot number switches the slot on, so "1" equals "1=true", and "1=false" switches it
    // off. Slots not named keep their flag from the previous page.
    each(CSV_INDEX::ACTIVE,
         [](const Entry& e, Talk_dat_T::Char_dat_T& s) { s.Active_flag = e.size() < 2 || to_bool(e[1]); });
    each(CSV_INDEX::STAND_XY, [](const Entry& e, Talk_dat_T::Char_dat_T& s) {
        need_parts(e, 3, "STAND_XY");
        s.Stand_XY = {to_float(e[1]), to_float(e[2])};
        // Naming a position without a time resets the time to 0.1 instead of keeping the carried
        // one.
        s.Stand_Move_time = e.size() >= 4 ? to_float(e[3]) : 0.1f;
    });
    each(CSV_INDEX::STAND_FLIP, [](const Entry& e, Talk_dat_T::Char_dat_T& s) {
        need_parts(e, 2, "STAND_FLIP");
        s.Stand_Flip = to_bool(e[1]);
    });
    each(CSV_INDEX::STAND_SCALE, [](const Entry& e, Talk_dat_T::Char_dat_T& s) {
        need_parts(e, 2, "STAND_SCALE");
        s.Stand_Scale = to_float(e[1]);
    });
    each(CSV_INDEX::FACE_XY, [](const Entry& e, Talk_dat_T::Char_dat_T& s) {
        need_parts(e, 3, "FACE_XY");
        s.Face_XY = {to_float(e[1]), to_float(e[2])};
    });
    each(CSV_INDEX::FACE_FLIP, [](const Entry& e, Talk_dat_T::Char_dat_T& s) {
        need_parts(e, 2, "FACE_FLIP");
        s.Face_Flip = to_bool(e[1]);
    });
    each(CSV_INDEX::FACE_ANIM, [](const Entry& e, Talk_dat_T::Char_dat_T& s) {
        need_parts(e, 2, "FACE_ANIM");
        // A name that does not parse is passed over without an error, unlike a bad number or flag.
        if (auto a = base::enum_parse<TEXT_ANIMATION>(e[1])) s.Anim_knd.push_back(*a);
    });
}

bool empty_or_missing(const std::string* c) {
    return !c || c->empty();
}

}  // namespace

Talk_dat_T Talk_dat_T::Clone() const {
    Talk_dat_T copy;
    for (const auto& c : Char_dat) copy.Char_dat.push_back(c.Clone());
    copy.name = name;
    copy.talk_char = talk_char;
    copy.talk_text = talk_text;
    copy.text_spd = text_spd;
    // bgm_num is still at its default of -1 here, so the copy asks for no change of music.
    return copy;
}

ScriptError::ScriptError(int row, const std::string& what)
    : std::runtime_error(base::cformat("{0}行目：{1}", row, what)), row_(row) {}

std::optional<Rows> read_script(const std::string& name) {
    return My_Library::my_CSV::Load_CSV("Talk_dat/" + name);
}

void Loading_Talk_dat(const Rows& rows, Cast& cast, std::vector<Talk_dat_T>& pages) {
    pages.clear();
    cast.clear();
    if (rows.empty()) throw ScriptError(0, "キャストの行がありません");
    // Names that do not parse are dropped without leaving a gap, so cast indexes count accepted
    // names, not CSV columns.
    for (const auto& c : rows.front())
        // `Num` is the count of members, not one: it has no catalogue record.
        if (auto knd = base::enum_parse<TALK_CHAR_KND>(c); knd && *knd != TALK_CHAR_KND::Num) cast.push_back(*knd);

    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // The new page is added before the previous one is read, so this reference stays valid
        // while the row is filled, and the previous page sits at size() - 2.
        Talk_dat_T& page = pages.emplace_back();
        if (pages.size() == 1) {
            // All slots start inactive and showing cast member 0 until a FACE_KND cell says
            // otherwise.
            for (std::size_t j = 0; j < cast.size(); ++j) page.Char_dat.push_back({.obj_index = static_cast<int>(j)});
        } else {
            for (const auto& c : pages[pages.size() - 2].Char_dat) {
                auto copy = c.Clone();
                // Animations belong to one page; without this they would start again on each
                // following page.
                copy.Anim_knd.clear();
                page.Char_dat.push_back(std::move(copy));
            }
        }
        try {
            apply_slots(row, page);
            const auto* speaker = cell(row, CSV_INDEX::TALK_CHAR);
            // Speaker, speed and music do not carry over: an empty or absent cell gives -1, 3.0
            // and -1.
            page.talk_char = empty_or_missing(speaker) ? -1 : to_int(*speaker);
            const auto* speed = cell(row, CSV_INDEX::TALK_SPD);
            page.text_spd = empty_or_missing(speed) ? 3.0f : to_float(*speed);
            page.name = row.empty() ? std::string() : row.front();
            if (const auto* text = cell(row, CSV_INDEX::TALK_TEXT)) page.talk_text = *text;
            const auto* bgm = cell(row, CSV_INDEX::BGM_FLAG);
            page.bgm_num = empty_or_missing(bgm) ? -1 : to_int(*bgm);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(static_cast<int>(r), e.what());
        } catch (const std::out_of_range& e) {
            throw ScriptError(static_cast<int>(r), e.what());
        }
    }
}

// When loading throws, the partly built script is lost; call Loading_Talk_dat directly to keep the
// earlier pages.
Script load_script(const Rows& rows) {
    Script s;
    Loading_Talk_dat(rows, s.cast, s.pages);
    return s;
}

int resolve_face(const std::vector<Talk_dat_T>& pages, std::size_t page, const Talk_dat_T::Char_dat_T& entry) {
    if (entry.face_num != -1) return entry.face_num;
    // Walks from page - 1 down to 0. With faces 3, -1, -1 for a slot, page 2 passes page 1 and
    // returns 3. A 0 also ends the search, so a hidden face stays hidden.
    for (std::size_t q = std::min(page, pages.size()); q-- > 0;)
        for (const auto& earlier : pages[q].Char_dat)
            if (earlier.obj_index == entry.obj_index && earlier.face_num >= 0) return earlier.face_num;
    return 0;
}

bool showable(TALK_CHAR_KND knd) {
    const auto& cast = CHAR_DATA_talk::Talk_char_base_dat();
    auto it = cast.find(knd);
    return it != cast.end() && !it->second.name.empty();
}

bool coloured_stand(TALK_CHAR_KND knd) {
    return knd == TALK_CHAR_KND::DERA || knd == TALK_CHAR_KND::TOM;
}

std::vector<std::string> Get_Resouce_Path(const Cast& cast, const std::vector<Talk_dat_T>& pages) {
    // The catalogue is filled before showable looks members up in it.
    CHAR_DATA_talk::Ini_Talk_char_base_dat();
    std::vector<std::string> out;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const auto& e : pages[p].Char_dat) {
            if (e.char_num < 0 || static_cast<std::size_t>(e.char_num) >= cast.size()) continue;
            const auto knd = cast[static_cast<std::size_t>(e.char_num)];
            if (!showable(knd)) continue;
            out.push_back(CHAR_DATA_talk::stand_picture_address(knd));
            // Face 0 means hidden and has no picture.
            if (const int f = resolve_face(pages, p, e); f >= 1)
                out.push_back(CHAR_DATA_talk::face_picture_address(knd, f));
        }
    return out;
}

const std::vector<std::string>& stage_pictures() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> v;
        for (const char* m : {"Balloon_01", "Balloon_02", "Tekateka", "Guruguru", "Onpu", "Ikari", "Damage",
                              "Exclamation", "Ase", "Question", "Point", "Heart"})
            v.push_back(std::string("Img/Talk_img/Mark/") + m + ".png");
        return v;
    }();
    return list;
}

}  // namespace talk
