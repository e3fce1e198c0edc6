/*
 * Turns spell records and shape tables into board cells, in both directions: from an aim point to
 * the cells covered, and from a target back to the table cell that decides a hit. Aiming distances
 * come from floods over an empty board and are remembered per board, base and distance pair;
 * shapes are read from the catalogue once and kept. Mirroring for an enemy owner touches x only,
 * and on_board and Judge_Range_Hit must mirror alike or the area listed and the hits judged would
 * disagree.
 */
#include "battle/core/ranges.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "battle/core/path_finder.h"
#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_records.h"

namespace battle_range {
namespace {

using Spell_State::DAMAGE_RANGE_INDEX;
using Spell_State::DAMAGE_RANGE_KND;

// A shape as the battle reads it: its base cell and its hit cells in table order (i ascending, then j).
struct Shape {
    // The table cell that is laid on the aim point. Empty when the kind has no centre; such a
    // shape covers and hits nothing.
    std::optional<Cell> base;
    std::vector<Cell> hits;  // table cells
    const Spell_State::RangeGrid* grid = nullptr;
};

// Built on first use and kept for the program's run, so the returned reference stays valid. A kind
// numbered outside 0 to 24 makes at() throw.
const Shape& shape(DAMAGE_RANGE_KND knd) {
    static std::array<std::optional<Shape>, 25> shapes{};
    auto& s = shapes.at(static_cast<std::size_t>(knd));
    if (!s) {
        Shape out;
        out.grid = &Spell_State::Out_damage_range(knd);
        if (auto c = Spell_State::range_centre(knd)) out.base = Cell{c->x, c->y};
        for (std::int32_t i = 0; i < out.grid->width(); ++i)
            for (std::int32_t j = 0; j < out.grid->height(); ++j)
                if (out.grid->reached(i, j)) out.hits.push_back({i, j});
        s = std::move(out);
    }
    return *s;
}

// With aim (10,4) and base (2,2), table cell (5,2) lands on (13,4), or on (7,4) when reversed.
Cell on_board(Cell aim, Cell table, Cell base, bool reverse) {
    return reverse ? Cell{aim.x + base.x - table.x, aim.y + table.y - base.y}
                   : Cell{aim.x + table.x - base.x, aim.y + table.y - base.y};
}

// Every board cell is open to a ring flood: no units, no closed cells, no fronts.
class OpenBoard final : public WalkBoard {
public:
    OpenBoard(std::int32_t w, std::int32_t h) : w_(w), h_(h) {}
    std::int32_t W() const override { return w_; }
    std::int32_t H() const override { return h_; }
    bool Grid_on_flag(std::int32_t, std::int32_t) const override { return false; }
    bool CanNotMove_flag(std::int32_t, std::int32_t) const override { return false; }
    std::int32_t F_front() const override { return 0; }
    std::int32_t E_front() const override { return w_ - 1; }
    bool unit_can_move() const override { return true; }

private:
    std::int32_t w_, h_;
};

}  // namespace

std::vector<Cell> Get_Spell_Distance(Spell_State::SPELL_KND spell, Cell base, bool reverse, std::int32_t W,
                                     std::int32_t H) {
    const auto& rec = Spell_State::Out_spell_state(spell);
    // The rings depend only on the board, the base and the distances: remember them.
    using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    static std::map<Key, std::vector<Cell>> memo;
    // The key leaves out reverse: the flood below passes units and ignores fronts, so the side has
    // no effect on it. A change to those arguments would need reverse in the key.
    const Key key{W, H, base.x, base.y, rec.Min_distance, rec.Max_distance};
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    std::vector<Cell> out;
    OpenBoard board(W, H);
    for (std::int32_t d = rec.Min_distance; d <= rec.Max_distance; ++d) {
        // A flood up to d also holds the nearer cells, so entries at exactly d steps are picked
        // out as the ring.
        Destination_AI_battle flood(board);
        const auto& result = flood.Get_All_Course(base, d, reverse, true, true);
        for (const auto& c : result.cource)
            if (c.now_range == d && std::find(out.begin(), out.end(), c.now_XY) == out.end()) out.push_back(c.now_XY);
    }
    // Bounds the memory by dropping the whole memo once it holds more than 20000 entries; later
    // calls simply flood again.
    if (memo.size() > 20000) memo.clear();
    memo.emplace(key, out);
    return out;
}

std::vector<Cell> Get_Range_XY(Cell aim, DAMAGE_RANGE_KND knd, bool reverse) {
    const auto& s = shape(knd);
    std::vector<Cell> out;
    if (!s.base) return out;
    for (const Cell t : s.hits) out.push_back(on_board(aim, t, *s.base, reverse));
    return out;
}

std::vector<Cell> Get_Spell_Range_XY(Spell_State::SPELL_KND spell, Cell aim, bool reverse) {
    const auto& rec = Spell_State::Out_spell_state(spell);
    std::vector<Cell> out;
    if (rec.damage_dat.empty()) return out;
    // The limits are those of the largest board, so on a smaller one the result can still hold
    // cells off the board.
    for (const Cell c : Get_Range_XY(aim, rec.damage_dat.front().range_knd, reverse))
        if (c.x >= 0 && c.x <= 22 && c.y >= 0 && c.y <= 9) out.push_back(c);
    return out;
}

bool Judge_Range_Hit(DAMAGE_RANGE_KND knd, Cell base, Cell target, bool reverse) {
    const auto& s = shape(knd);
    if (!s.base) return false;
    const Cell d = target - base;
    // Undoes on_board: aim (10,4), target (7,4), reversed, gives d = (-3,0) and table cell (5,2).
    // The cell is not bounded here, so reached is also asked about cells outside the table.
    const Cell t{reverse ? s.base->x - d.x : s.base->x + d.x, s.base->y + d.y};
    return s.grid->reached(t.x, t.y);
}

bool Check_Spell_Hit(Spell_State::SPELL_KND spell, std::int32_t n, Cell aim, Cell target, bool reverse) {
    const auto& rec = Spell_State::Out_spell_state(spell);
    // Comes before the lookup, so n does not matter for an all-range spell; otherwise an n past
    // the damage sources makes at() throw.
    if (rec.ALL_RANGE_flag) return true;
    return Judge_Range_Hit(rec.damage_dat.at(static_cast<std::size_t>(n)).range_knd, aim, target, reverse);
}

}  // namespace battle_range
