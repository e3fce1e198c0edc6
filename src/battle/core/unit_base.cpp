/*
 * Sets up both sides of a battle and reports where their front lines stand. Creation first picks a
 * start cell for each unit, then builds the units on those cells from the descriptions in
 * BATTLE_DATA, so the cell lists and the descriptions must match by position. The fronts are
 * worked out afresh from the units' current columns on each call, and the board's tint is derived
 * from them.
 */
#include "battle/core/unit_base.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/random.h"
#include "battle/core/battle_data.h"
#include "battle/core/grid.h"

using CHAR_DATA_battle::POSITION_KND;

// Both cell lists are emptied first because Set_Unit_XY appends to them and treats what they
// already hold as occupied.
void Unit_Base::create(GameManager_BATTLE* battle, const Stage_Grid_Base& grid) {
    Ghost_Unit = &Ghost_Unit_SERI;
    F_Unit_num = BATTLE_DATA::F_Unit_num;
    E_Unit_num = BATTLE_DATA::E_Unit_num;
    F_Unit_XY.clear();
    E_Unit_XY.clear();
    Set_Unit_XY(true, F_Unit_num, F_Unit_XY);
    Set_Unit_XY(false, E_Unit_num, E_Unit_XY);
    for (const bool enemy : {false, true}) {
        auto& objs = enemy ? E_Unit_obj_list : F_Unit_obj_list;
        auto& list = enemy ? E_Unit_list : F_Unit_list;
        const auto& cells = enemy ? E_Unit_XY : F_Unit_XY;
        const auto& states = enemy ? BATTLE_DATA::E_unit_state : BATTLE_DATA::F_unit_state;
        objs.clear();
        list.clear();
        for (std::int32_t i = 0; i < (enemy ? E_Unit_num : F_Unit_num); ++i) {
            auto u = std::make_unique<Unit>(battle);
            u->Enemy_flag(enemy);
            const Cell c = cells.at(static_cast<std::size_t>(i));
            u->Unit_XYZ = grid.Out_Grid_XYZ(static_cast<float>(c.x), static_cast<float>(c.y));
            u->mover_start = u->mover_end = u->Unit_XYZ;
            u->Grid_XY = u->start_Grid_XY = u->Move_Grid_XY = c;
            u->Unit_num(i);
            // Enemies are numbered after the F side: with F_Unit_num = 3, enemy 1 gets index 4.
            // That is also its position in ALL_Batlle_Unit as filled here.
            u->index = enemy ? F_Unit_num + i : i;
            u->Set_unit_state(states.at(static_cast<std::size_t>(i)));
            u->shown = false;
            // The plain pointer must be taken before the move, which leaves u null; objs then owns
            // the unit.
            list.push_back(u.get());
            objs.push_back(std::move(u));
        }
    }
}

std::vector<Unit*> Unit_Base::ALL_Batlle_Unit() const {
    std::vector<Unit*> out = F_Unit_list;
    out.insert(out.end(), E_Unit_list.begin(), E_Unit_list.end());
    return out;
}

namespace {

// The column of a side's unit nearest the other side among those that can be targeted; none without one.
std::optional<std::int32_t> front_of(const std::vector<Unit*>& side, bool enemies) {
    std::optional<std::int32_t> front;
    for (const Unit* u : side)
        if (u->Can_Target_flag(false))
            front = !front ? u->Grid_XY.x : enemies ? std::min(*front, u->Grid_XY.x) : std::max(*front, u->Grid_XY.x);
    return front;
}

}  // namespace

std::int32_t Unit_Base::F_front() const {
    // With nobody to target, the front falls back to the side's own edge column, here 0 and X - 1
    // for the enemies.
    return front_of(F_Unit_list, false).value_or(0);
}

std::int32_t Unit_Base::E_front() const {
    return front_of(E_Unit_list, true).value_or(BATTLE_DATA::Grid_NUM_XY.x - 1);
}

void Unit_Base::Set_Territory_tint(Stage_Grid_Base& grid) const {
    constexpr glm::vec4 BLUE{0, 0, 1, 1}, RED{1, 0, 0, 1}, WHITE{1, 1, 1, 1}, BLACK{0, 0, 0, 1};
    const std::int32_t f = F_front(), e = E_front();
    // With f = 4 and e = 8, columns up to 4 are blue, 5 to 7 take the between colour and 8 onward
    // are red. Blue is tested first, so it wins if the fronts cross.
    auto side = [&](std::int32_t x, glm::vec4 between) { return x <= f ? BLUE : x >= e ? RED : between; };
    for (auto& column : grid.Grid_dat)
        for (auto& cell : column) cell.colour = side(cell.Grid_XY.x, WHITE);
    for (std::size_t i = 0; i < grid.Thick_grid_dat.size(); ++i) {
        auto& strip = grid.Thick_grid_dat[i];
        strip.colour = side(strip.Grid_XY.x, i % 2 == 1 ? WHITE : BLACK);
    }
}

void Unit_Base::Set_Unit_XY(bool f_flag, std::int32_t unit_num, std::vector<Cell>& cells) const {
    const std::int32_t X = BATTLE_DATA::Grid_NUM_XY.x, Y = BATTLE_DATA::Grid_NUM_XY.y;
    const std::int32_t h = (X - 1) / 2;
    const auto& states = f_flag ? BATTLE_DATA::F_unit_state : BATTLE_DATA::E_unit_state;
    auto taken = [&](Cell c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); };
    // Bounds are counted from the side's own edge: X = 13 gives BACK 0 and 2, MIDDLE 2 and 4,
    // FRONT 4 and 6.
    auto band = [&](POSITION_KND p, std::int32_t& lo, std::int32_t& hi) {
        switch (p) {
            case POSITION_KND::FRONT: lo = (X - 1) / 3, hi = h; return true;
            case POSITION_KND::MIDDLE: lo = (X - 1) / 6, hi = (X - 1) / 3; return true;
            case POSITION_KND::BACK: lo = 0, hi = (X - 1) / 6; return true;
            case POSITION_KND::RANDUM: lo = 0, hi = h; return true;
            default: return false;
        }
    };
    auto draw = [&](POSITION_KND p, Cell& out) {
        std::int32_t lo = 0, hi = 0;
        if (!band(p, lo, hi)) return taken(out) ? false : true;
        // The cap on tries ends the search when the band is full; out is written only on success.
        for (std::int32_t i = 0; i < 9999; ++i) {
            std::int32_t col = base::rng::range(lo, hi);
            // Mirrors the column for the enemies: with X = 13, column 4 becomes 8.
            if (!f_flag) col = X - 1 - col;
            const Cell c{col, base::rng::range(0, Y)};
            if (!taken(c)) {
                out = c;
                return true;
            }
        }
        return false;
    };
    for (std::int32_t i = 0; i < unit_num; ++i) {
        Cell c{0, 0};
        const auto p = states.at(static_cast<std::size_t>(i))->position_knd;
        bool ok = draw(p, c);
        if (!ok) {
            base::log::warning("完全ランダムでもう１ループ");
            ok = draw(POSITION_KND::RANDUM, c);
        }
        if (!ok) {
            base::log::warning("ユニットの立ち位置がありません、マップが小さいです");
            // Any free cell of the board, from the unit's own side inward.
            for (std::int32_t k = 0; k < X && !ok; ++k) {
                const std::int32_t col = f_flag ? k : X - 1 - k;
                for (std::int32_t y = 0; y < Y && !ok; ++y)
                    if (!taken({col, y})) c = {col, y}, ok = true;
            }
        }
        // Pushed even when every search failed, so that cells keeps one entry per unit and create
        // can index it by i.
        cells.push_back(c);
    }
}
