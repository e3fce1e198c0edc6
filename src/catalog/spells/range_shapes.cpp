/*
 * Turns small digit pictures of attack areas into grids and answers questions about a spell's
 * reach from them. Set_Damage_range loads the written rows into one shared list, where a shape's
 * position must equal the number of its kind, as lookups use that number as the index. Spell
 * queries first find the damage source of the spell, then the shape that it names. Grids count x
 * from the left and y from the bottom, while pictures are written from the top down.
 */
#include "catalog/spells/range_shapes.h"

#include <stdexcept>
#include <string_view>

#include "base/log.h"
#include "base/strings.h"

namespace Spell_State {

// Indexed by the number of the DAMAGE_RANGE_KND and empty until Set_Damage_range runs. Adding a
// shape may move the elements, so pointers and references handed out earlier hold only while the
// list does not grow.
std::vector<Damage_range_t> damage_range;

namespace {

// The kind is not used to place the row: the load only compares it with None. Rows must therefore
// stand in the order of the enumeration's numbers, without gaps, or kinds would get each other's
// shapes.
struct ShapeRow {
    DAMAGE_RANGE_KND knd;
    const char* name;
    // Taken as written and not worked out from the picture, as is range_val. Whoever changes a
    // picture has to check both by hand.
    std::int32_t damage_radius;
    std::uint8_t range_val;
    // Rows top to bottom separated by "/", one digit per cell: 0 OUT, 1 HIT, 2 centre inside, 3 centre outside.
    std::string_view picture;
    // Offsets are counted from the centre cell, not from the grid's corner. LINE_3 has {1, 0} here
    // and {3, 0} in long_xy, the first and last cells of its line.
    std::vector<CellOffset> short_xy;
    std::vector<CellOffset> long_xy;
};

// clang-format off
const std::vector<ShapeRow>& shape_rows() {
    // A new row belongs at the position given by its kind's number; inserting it elsewhere shifts
    // the shapes of the kinds after it.
    static const std::vector<ShapeRow> rows = {
    {.knd = DAMAGE_RANGE_KND::None, .name = "なし", .damage_radius = 0, .range_val = 0,
     .picture = "",
     .short_xy = {}, .long_xy = {}},
    {.knd = DAMAGE_RANGE_KND::POINT_01, .name = "１マス点", .damage_radius = 0, .range_val = 0,
     .picture = "2",
     .short_xy = {{0, 0}}, .long_xy = {{0, 0}}},
    {.knd = DAMAGE_RANGE_KND::WIDE_01, .name = "前方１マス三方向", .damage_radius = 1, .range_val = 2,
     .picture = "0 1 / 3 1 / 0 1",
     .short_xy = {{1, 0}}, .long_xy = {{1, 1}, {1, 0}, {1, -1}}},
    {.knd = DAMAGE_RANGE_KND::WIDE_02, .name = "前方２マス三方向", .damage_radius = 2, .range_val = 3,
     .picture = "0 1 1 / 3 1 1 / 0 1 1",
     .short_xy = {{1, 0}}, .long_xy = {{2, 1}, {2, 0}, {2, -1}}},
    {.knd = DAMAGE_RANGE_KND::WIDE_21, .name = "縦２１マス", .damage_radius = 20, .range_val = 3,
     .picture = "1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 2 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1",
     .short_xy = {{0, 0}}, .long_xy = {{0, 10}, {0, -10}}},
    {.knd = DAMAGE_RANGE_KND::LINE_1, .name = "前方直線１マス", .damage_radius = 1, .range_val = 0,
     .picture = "3 1",
     .short_xy = {{1, 0}}, .long_xy = {{1, 0}}},
    {.knd = DAMAGE_RANGE_KND::LINE_2, .name = "前方直線２マス", .damage_radius = 2, .range_val = 1,
     .picture = "3 1 1",
     .short_xy = {{1, 0}}, .long_xy = {{2, 0}}},
    {.knd = DAMAGE_RANGE_KND::LINE_3, .name = "前方直線３マス", .damage_radius = 3, .range_val = 2,
     .picture = "3 1 1 1",
     .short_xy = {{1, 0}}, .long_xy = {{3, 0}}},
    {.knd = DAMAGE_RANGE_KND::LINE_4, .name = "前方直線４マス", .damage_radius = 4, .range_val = 3,
     .picture = "3 1 1 1 1",
     .short_xy = {{1, 0}}, .long_xy = {{4, 0}}},
    {.knd = DAMAGE_RANGE_KND::LINE_5, .name = "前方直線５マス", .damage_radius = 5, .range_val = 3,
     .picture = "3 1 1 1 1 1",
     .short_xy = {{1, 0}}, .long_xy = {{5, 0}}},
    {.knd = DAMAGE_RANGE_KND::LINE_10, .name = "前方直線１０マス", .damage_radius = 20, .range_val = 5,
     .picture = "3 1 1 1 1 1 1 1 1 1 1",
     .short_xy = {{1, 0}}, .long_xy = {{10, 0}}},
    {.knd = DAMAGE_RANGE_KND::LINE_20, .name = "前方直線２０マス", .damage_radius = 20, .range_val = 5,
     .picture = "3 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
     .short_xy = {{1, 0}}, .long_xy = {{20, 0}}},
    {.knd = DAMAGE_RANGE_KND::LINE_6_3, .name = "直線６マス幅３マス", .damage_radius = 20, .range_val = 7,
     .picture = "0 1 1 1 1 1 1 / 3 1 1 1 1 1 1 / 0 1 1 1 1 1 1",
     .short_xy = {{1, 0}}, .long_xy = {{6, 0}, {6, 1}, {6, -1}}},
    {.knd = DAMAGE_RANGE_KND::CONE, .name = "前方４マス拡散", .damage_radius = 4, .range_val = 3,
     .picture = "0 0 0 0 1 / 0 0 0 1 0 / 0 0 1 0 0 / 0 1 0 0 0 / 2 0 0 0 0 / 0 1 0 0 0 / 0 0 1 0 0 / 0 0 0 1 0 / 0 0 0 0 1",
     .short_xy = {{0, 0}}, .long_xy = {{4, 4}, {4, -4}}},
    {.knd = DAMAGE_RANGE_KND::CIRCLE_1, .name = "十字１マス", .damage_radius = 1, .range_val = 2,
     .picture = "0 1 0 / 1 2 1 / 0 1 0",
     .short_xy = {{0, 0}}, .long_xy = {{1, 0}}},
    {.knd = DAMAGE_RANGE_KND::CIRCLE_2, .name = "四角３マス", .damage_radius = 1, .range_val = 2,
     .picture = "1 1 1 / 1 2 1 / 1 1 1",
     .short_xy = {{0, 0}}, .long_xy = {{1, 1}, {1, -1}}},
    {.knd = DAMAGE_RANGE_KND::CIRCLE_3, .name = "ひし形５マス", .damage_radius = 1, .range_val = 2,
     .picture = "0 0 1 0 0 / 0 1 1 1 0 / 1 1 2 1 1 / 0 1 1 1 0 / 0 0 1 0 0",
     .short_xy = {{0, 0}}, .long_xy = {{2, 1}, {2, 0}, {2, -1}}},
    {.knd = DAMAGE_RANGE_KND::CIRCLE_4, .name = "円形５マス", .damage_radius = 2, .range_val = 4,
     .picture = "0 1 1 1 0 / 1 1 1 1 1 / 1 1 2 1 1 / 1 1 1 1 1 / 0 1 1 1 0",
     .short_xy = {{0, 0}}, .long_xy = {{2, 1}, {2, -1}, {1, 2}, {1, -2}}},
    {.knd = DAMAGE_RANGE_KND::CIRCLE_5, .name = "四角５マス", .damage_radius = 2, .range_val = 4,
     .picture = "1 1 1 1 1 / 1 1 1 1 1 / 1 1 2 1 1 / 1 1 1 1 1 / 1 1 1 1 1",
     .short_xy = {{0, 0}}, .long_xy = {{2, 2}, {2, -2}}},
    {.knd = DAMAGE_RANGE_KND::CIRCLE_6, .name = "ひし形７マス", .damage_radius = 2, .range_val = 6,
     .picture = "0 0 0 1 0 0 0 / 0 0 1 1 1 0 0 / 0 1 1 1 1 1 0 / 1 1 1 2 1 1 1 / 0 1 1 1 1 1 0 / 0 0 1 1 1 0 0 / 0 0 0 1 0 0 0",
     .short_xy = {{0, 0}}, .long_xy = {{3, 0}, {2, 1}, {2, -1}, {1, 2}, {1, -2}}},
    {.knd = DAMAGE_RANGE_KND::CIRCLE_7, .name = "円形７マス＿１", .damage_radius = 3, .range_val = 6,
     .picture = "0 0 1 1 1 0 0 / 0 1 1 1 1 1 0 / 1 1 1 1 1 1 1 / 1 1 1 2 1 1 1 / 1 1 1 1 1 1 1 / 0 1 1 1 1 1 0 / 0 0 1 1 1 0 0",
     .short_xy = {{0, 0}}, .long_xy = {{3, 1}, {3, -1}, {2, 2}, {2, -2}, {1, 3}, {1, -3}}},
    {.knd = DAMAGE_RANGE_KND::CIRCLE_8, .name = "円形７マス＿２", .damage_radius = 3, .range_val = 6,
     .picture = "0 1 1 1 1 1 0 / 1 1 1 1 1 1 1 / 1 1 1 1 1 1 1 / 1 1 1 2 1 1 1 / 1 1 1 1 1 1 1 / 1 1 1 1 1 1 1 / 0 1 1 1 1 1 0",
     .short_xy = {{0, 0}}, .long_xy = {{3, 2}, {3, -2}, {2, 3}, {2, -3}}},
    {.knd = DAMAGE_RANGE_KND::CIRCLE_9, .name = "四角７マス", .damage_radius = 3, .range_val = 6,
     .picture = "1 1 1 1 1 1 1 / 1 1 1 1 1 1 1 / 1 1 1 1 1 1 1 / 1 1 1 2 1 1 1 / 1 1 1 1 1 1 1 / 1 1 1 1 1 1 1 / 1 1 1 1 1 1 1",
     .short_xy = {{0, 0}}, .long_xy = {{3, 3}, {3, -3}}},
    {.knd = DAMAGE_RANGE_KND::SHOT_2, .name = "前方２マス先", .damage_radius = 2, .range_val = 0,
     .picture = "3 0 1",
     .short_xy = {{2, 0}}, .long_xy = {{2, 0}}},
    {.knd = DAMAGE_RANGE_KND::SHOT_3, .name = "前方３マス先", .damage_radius = 3, .range_val = 0,
     .picture = "3 0 0 1",
     .short_xy = {{3, 0}}, .long_xy = {{3, 0}}},
    };
    return rows;
}
// clang-format on

std::vector<std::vector<std::int32_t>> parse_picture(std::string_view picture) {
    // The outer list runs from the top row down, as in the picture. For "3 0 1" it holds one row
    // with the cells 3, 0, 1.
    std::vector<std::vector<std::int32_t>> rows;
    for (auto row : base::split(picture, '/')) {
        std::vector<std::int32_t> cells;
        // Anything but the digits 0 to 3 is skipped, which lets the pictures use spaces freely. A
        // wrong digit is dropped too and so shortens its row.
        for (char c : row)
            if (c >= '0' && c <= '3') cells.push_back(c - '0');
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The one checked way into the list, writable so that Change_range can use it as well. Before the
// load each number is out of range and throws.
Damage_range_t& shape_at(std::int32_t num) {
    if (num < 0 || num >= static_cast<std::int32_t>(damage_range.size()))
        throw std::out_of_range("範囲の種類が異常です：" + std::to_string(num));
    return damage_range[static_cast<std::size_t>(num)];
}

// The result points into the spell's own record and must not be freed. A bad damage number is
// logged and gives null, which callers turn into their own "no answer" value.
const DAMAGE_SOURCE_DAT_t* damage_source(SPELL_KND knd, std::int32_t damage_num) {
    const auto& spell = Out_spell_state(knd);
    if (damage_num < 0 || damage_num >= static_cast<std::int32_t>(spell.damage_dat.size())) {
        base::log::error("技のダメージ番号が異常です");
        return nullptr;
    }
    return &spell.damage_dat[static_cast<std::size_t>(damage_num)];
}

}  // namespace

// Every cell starts as OUT, stored column by column. In a grid 2 wide and 3 high, cell (1, 2) lies
// at 1 * 3 + 2 = 5, the last of six.
RangeGrid::RangeGrid(std::int32_t width, std::int32_t height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height), DAMAGE_RANGE_INDEX::OUT) {}

DAMAGE_RANGE_INDEX RangeGrid::at(std::int32_t x, std::int32_t y) const {
    // The check must look at x and y separately. With height 3, (0, 3) would give index 3, which
    // is a real cell but belongs to (1, 0).
    if (!contains(x, y)) throw std::out_of_range("範囲のマスが異常です");
    return cells_[static_cast<std::size_t>(x * height_ + y)];
}

void RangeGrid::set(std::int32_t x, std::int32_t y, DAMAGE_RANGE_INDEX value) {
    if (!contains(x, y)) throw std::out_of_range("範囲のマスが異常です");
    cells_[static_cast<std::size_t>(x * height_ + y)] = value;
}

// Unlike at, this accepts positions outside the grid and answers false, so callers can test any
// cell. A centre marked as outside the area also counts as not reached.
bool RangeGrid::reached(std::int32_t x, std::int32_t y) const {
    if (!contains(x, y)) return false;
    auto v = at(x, y);
    return v == DAMAGE_RANGE_INDEX::HIT || v == DAMAGE_RANGE_INDEX::INI_and_HIT;
}

// Appends to the list without clearing it, so the numbers match the kinds only when it starts out
// empty.
void Set_Damage_range() {
    for (const auto& row : shape_rows()) {
        auto num = static_cast<std::int32_t>(damage_range.size());
        damage_range.emplace_back();
        // This reference stays valid through the Change_range call, because that call replaces the
        // grid but does not grow the list.
        auto& shape = damage_range.back();
        shape.name = row.name;
        shape.damage_radius = row.damage_radius;
        if (row.knd != DAMAGE_RANGE_KND::None) Change_range(num, parse_picture(row.picture));
        shape.short_xy = row.short_xy;
        shape.long_xy = row.long_xy;
        shape.range_val = row.range_val;
    }
}

// The width comes from the top row. A shorter row below it makes at() throw, while extra cells in
// a longer one are ignored. The new grid is built aside and moved in last, so a throw leaves the
// shape's former grid in place.
void Change_range(std::int32_t num, const std::vector<std::vector<std::int32_t>>& eff_range) {
    auto& shape = shape_at(num);
    const auto R = static_cast<std::int32_t>(eff_range.size());
    const auto C = R == 0 ? 0 : static_cast<std::int32_t>(eff_range[0].size());
    RangeGrid grid(C, R);
    for (std::int32_t x = 0; x < C; ++x)
        for (std::int32_t y = 0; y < R; ++y) {
            // Flips the picture so that y grows upwards. WIDE_01, "0 1 / 3 1 / 0 1", has R = 3, so
            // y = 0 reads row 2, the bottom one, and the 3 in the middle row lands at (0, 1).
            auto cell = eff_range.at(static_cast<std::size_t>(R - 1 - y)).at(static_cast<std::size_t>(x));
            auto value = base::enum_from_int<DAMAGE_RANGE_INDEX>(cell);
            // Digits from parse_picture are already limited to 0..3, so this guards against
            // numbers passed in directly by other callers.
            if (!value) throw std::invalid_argument("範囲の値が異常です：" + std::to_string(cell));
            grid.set(x, y, *value);
        }
    shape.damage_range_XY = std::move(grid);
}

const Damage_range_t& Out_damage_range_dat(DAMAGE_RANGE_KND knd) {
    return shape_at(static_cast<std::int32_t>(knd));
}

const RangeGrid& Out_damage_range(DAMAGE_RANGE_KND knd) {
    return Out_damage_range_dat(knd).damage_range_XY;
}

DAMAGE_RANGE_INDEX Out_damage_range(DAMAGE_RANGE_KND knd, std::int32_t x, std::int32_t y) {
    return Out_damage_range(knd).at(x, y);
}

// Null means that the spell has no damage source with this number. Otherwise the pointer leads
// into the shared shape list.
const RangeGrid* Out_spell_range(SPELL_KND knd, std::int32_t damage_num) {
    const auto* source = damage_source(knd, damage_num);
    return source ? &Out_damage_range(source->range_knd) : nullptr;
}

std::int32_t Out_spell_radius(SPELL_KND knd, std::int32_t damage_num) {
    const auto* source = damage_source(knd, damage_num);
    // Failure is -1 because 0 is a real radius, that of POINT_01 for example.
    return source ? Out_damage_range_dat(source->range_knd).damage_radius : -1;
}

// Compares the written radii, not the grids. Sources with POINT_01 and CIRCLE_7 give 3, and a
// spell without damage sources gives 0.
std::int32_t Out_spell_MAX_size(SPELL_KND knd) {
    std::int32_t largest = 0;
    for (const auto& source : Out_spell_state(knd).damage_dat) {
        auto radius = Out_damage_range_dat(source.range_knd).damage_radius;
        if (radius > largest) largest = radius;
    }
    return largest;
}

// Finds the cell that the shape's offsets are counted from, whether or not it is hit itself, and
// gives nothing when no cell is marked as centre. For WIDE_01 it is (0, 1), so the hit cell (1, 2)
// has the offset (1, 1), the first entry of its long_xy.
std::optional<CellOffset> range_centre(DAMAGE_RANGE_KND knd) {
    const auto& grid = Out_damage_range(knd);
    for (std::int32_t x = 0; x < grid.width(); ++x)
        for (std::int32_t y = 0; y < grid.height(); ++y) {
            auto v = grid.at(x, y);
            if (v == DAMAGE_RANGE_INDEX::INI_and_HIT || v == DAMAGE_RANGE_INDEX::INI_and_OUT) return CellOffset{x, y};
        }
    return std::nullopt;
}

}  // namespace Spell_State
