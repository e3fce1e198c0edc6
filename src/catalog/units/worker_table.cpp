// The staff master table: names, speeds, flags, icon placement, ability texts and sprite offsets.
#include <array>

#include "base/log.h"
#include "catalog/units/worker_catalog.h"
#include "record/common/game_define.h"

namespace CHAR_DATA_cafe {

namespace {

// One staff kind as plain constants. The defaults equal those of a new Worker_base_T, and
// write_row copies every field, so a field left out of a row ends up with the same value as on an
// untouched record. Change a default in both places. Rows use designated fields, which must keep
// the order declared here.
struct WorkerRow {
    WORKER_KND knd = WORKER_KND::None;
    const char* root_name = "NAME_LESS";
    const char* file_name = "";
    // Base speeds before the level factor; 100 is normal, so 75 is a quarter slower.
    std::uint16_t move = 100;
    std::uint16_t cook = 100;
    std::uint16_t wash = 100;
    // Every row sets 1.0, so 3.0 remains only on the None record, which has no row.
    float cri = 3.0f;
    // Only MOB_YABUSAME differs, with 2.0.
    float eat = 1.0f;
    bool customer = false;
    // The crowd kinds 9..13 leave this false: they come as customers, but not as special ones.
    bool unique = false;
    // Only YUUREI_XMAS clears it.
    bool dish_behind = true;
    glm::vec2 icon_xy{0.0f, 0.0f};
    float icon_scale = 0.0f;
    // First line only; the second is added by rule.
    const char* ability = "能力説明";
};

// None keeps the values of a new record.
const WorkerRow kWorkerRows[] = {
    {.knd = WORKER_KND::RURIRUZA_ZE,
     .root_name = "鳳聯 藪雨[霞巡譚]",
     .file_name = "Ruriruza_ZE",
     .move = 75,
     .cook = 110,
     .wash = 105,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-14, 0},
     .icon_scale = 1.0f,
     .ability = "人気値の上昇量が増加する、"},
    {.knd = WORKER_KND::TSUBAKURA_QZ,
     .root_name = "燕楽 玄鳥[霞巡譚]",
     .file_name = "Tsubakura_QZ",
     .move = 110,
     .cook = 80,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-9, 10},
     .icon_scale = 1.0f,
     .ability = "人気値の低下量が軽減される、"},
    {.knd = WORKER_KND::KUROHEBI_QZ,
     .root_name = "烏蛇[霞巡譚]",
     .file_name = "Kurohebi_QZ",
     .move = 80,
     .cook = 115,
     .wash = 95,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-6, 5},
     .icon_scale = 1.0f,
     .ability = "全ての店員の移動速度が少し速くなる、"},
    {.knd = WORKER_KND::AOJI_QZ,
     .root_name = "鵐 za[霞巡譚]",
     .file_name = "Aoji_QZ",
     .move = 90,
     .wash = 110,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-9, -5},
     .icon_scale = 1.0f,
     .ability = "全ての店員の洗浄速度が少し速くなる、"},
    {.knd = WORKER_KND::HOOAKA_QZ,
     .root_name = "鵐 頬赤[霞巡譚]",
     .file_name = "Hooaka_QZ",
     .move = 75,
     .cook = 120,
     .wash = 80,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-9, 0},
     .icon_scale = 1.0f,
     .ability = "全ての料理の調理時間が少し短くなる、"},
    {.knd = WORKER_KND::KUROJI_QZ,
     .root_name = "鵐 黒巫鳥[霞巡譚]",
     .file_name = "Kuroji_QZ",
     .move = 80,
     .cook = 105,
     .wash = 105,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-8, 0},
     .icon_scale = 1.0f,
     .ability = "料理の単価が少し増える（端数切り落とし）、"},
    {.knd = WORKER_KND::CLAUSE_QZ,
     .root_name = "(前略)クラウゼ(後略)[霞巡譚]",
     .file_name = "Clause_QZ",
     .move = 60,
     .cook = 90,
     .wash = 90,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-8, -2},
     .icon_scale = 1.0f,
     .ability = "客の食事時間が短くなる、"},
    {.knd = WORKER_KND::TSURUBAMI_QZ,
     .root_name = "闡裡 鶴喰[霞巡譚]",
     .file_name = "Tsurubami_QZ",
     .move = 110,
     .cook = 110,
     .wash = 110,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-16, 20},
     .icon_scale = 1.0f,
     .ability = "なし"},
    {.knd = WORKER_KND::TEST_MOB_01,
     .root_name = "モブ０１",
     .file_name = "Test_Mob_01",
     .move = 75,
     .cri = 1.0f,
     .customer = true,
     .icon_scale = 1.0f},
    {.knd = WORKER_KND::TEST_MOB_02,
     .root_name = "モブ０２",
     .file_name = "Test_Mob_02",
     .move = 80,
     .cri = 1.0f,
     .customer = true,
     .icon_scale = 1.0f},
    {.knd = WORKER_KND::TEST_MOB_03,
     .root_name = "モブ０３",
     .file_name = "Test_Mob_03",
     .move = 85,
     .cri = 1.0f,
     .customer = true,
     .icon_scale = 1.0f},
    {.knd = WORKER_KND::MOB_YABUSAME,
     .root_name = "モブ(藪雨似)",
     .file_name = "Mob_Yabusame",
     .move = 82,
     .cri = 1.0f,
     .eat = 2.0f,
     .customer = true,
     .icon_scale = 1.0f},
    {.knd = WORKER_KND::MOB_TSUBAKURA,
     .root_name = "モブ(玄鳥似)",
     .file_name = "Mob_Tsubakura",
     .move = 90,
     .cri = 1.0f,
     .customer = true,
     .icon_scale = 1.0f},
    {.knd = WORKER_KND::YABUSAME_COOKING,
     .root_name = "鳳聯 藪雨【調理フォーム】",
     .file_name = "Yabusame_COOKING",
     .move = 110,
     .wash = 80,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-14, 0},
     .icon_scale = 1.15f,
     .ability = "人気値の上昇量が少し増加する、"},
    {.knd = WORKER_KND::TSUBAKURA_WAITER,
     .root_name = "燕楽 玄鳥【給仕フォーム】",
     .file_name = "Tsubakura_WAITER",
     .move = 120,
     .cook = 70,
     .wash = 90,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-14, 0},
     .icon_scale = 1.05f,
     .ability = "人気値の低下量が少し軽減される、"},
    {.knd = WORKER_KND::CLAUSE_XMAS,
     .root_name = "サンタクラウゼ",
     .file_name = "Clause_Xmas",
     .move = 75,
     .cook = 105,
     .wash = 105,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .icon_xy = {-8, -2},
     .icon_scale = 0.7f,
     .ability = "客の食事時間が少し短くなる、"},
    {.knd = WORKER_KND::YUUREI_XMAS,
     .root_name = "ゆーれい【X'mas】",
     .file_name = "Yuurei_Xmas",
     .move = 115,
     .wash = 95,
     .cri = 1.0f,
     .customer = true,
     .unique = true,
     .dish_behind = false,
     .icon_xy = {-8, -2},
     .icon_scale = 0.7f,
     .ability = "人気値の低下量がけっこう軽減される、"},
};

// Texts that get no second line. write_row compares whole strings, so a row's text must match
// exactly; a single extra character would make it count as a real ability.
constexpr std::string_view kNoAbility = "なし";
// Must stay equal to the default of WorkerRow::ability, which the crowd rows rely on by giving no
// text.
constexpr std::string_view kPlaceholderAbility = "能力説明";

// Copies a row into the master record, overwriting whatever was there. Sprite offsets are not part
// of a row; write_offsets sets them.
void write_row(Worker_base_T& w, const WorkerRow& row) {
    w.root_name = row.root_name;
    w.file_name = row.file_name;
    // A copy, since the rows are constant. In debug builds the crowd's 75..90 becomes 3750..4500,
    // which still fits 16 bits, even when doubled by the level factor at 99.
    std::uint16_t move = row.move;
    // The test crowd walks fast in debug builds, to fill a café quickly.
    if (GAME_define::DEBUG_FLAG && row.knd >= WORKER_KND::TEST_MOB_01 && row.knd <= WORKER_KND::MOB_TSUBAKURA)
        move = static_cast<std::uint16_t>(move * 50);
    w.set_MOVE_SPD(move);
    w.set_COOK_SPD(row.cook);
    w.set_WASH_SPD(row.wash);
    w.set_CRT(row.cri);
    w.set_EAT_SPD(row.eat);
    w.customer_flag = row.customer;
    w.unique_flag = row.unique;
    w.HaveObj_Back_flag = row.dish_behind;
    w.Icon_xy = row.icon_xy;
    w.Icon_scale = row.icon_scale;
    // Assigned afresh before the second line is added, so running the fill again does not append
    // that line twice.
    w.ability_text = row.ability;
    if (w.ability_text != kNoAbility && w.ability_text != kPlaceholderAbility)
        w.ability_text += "\n同キャラの能力は重複しない";
}

// Front and back share one height, and x stays centred at 0.
void set_stand(Worker_base_T& w, float h) {
    w.correct_Stand_Front_XY = {0.0f, h};
    w.correct_Stand_Back_XY = {0.0f, h};
}

// Offsets before the offsets table: the named cast, then the crowd. None and YUUREI_XMAS keep (0, 0).
void write_offsets(Worker_base_T& w) {
    using K = WORKER_KND;
    // Indexed by kind number; entry 0 only pads the place of None and is not read, because the
    // cast starts at 1.
    constexpr std::array<float, 9> kCastHeight = {0.0f, 2.35f, 2.15f, 2.5f, 2.2f, 2.4f, 2.15f, 2.45f, 2.15f};
    // Indexed by kind number minus 14, for the three alternative forms 14..16.
    constexpr std::array<float, 3> kFormHeight = {2.55f, 2.15f, 2.45f};
    const auto n = static_cast<std::int32_t>(w.knd);
    // Stops at 16 on purpose of the tables: kFormHeight has no entry for 17.
    const bool cast = (n >= 1 && n <= 8) || (n >= 14 && n <= 16);
    if (cast) {
        // TSUBAKURA_QZ is kind 2 and takes 2.15 from the first table; CLAUSE_XMAS is kind 16, so
        // it takes entry 2 of the second, 2.45.
        set_stand(w, n <= 8 ? kCastHeight.at(n) : kFormHeight.at(n - 14));
        w.correct_Sit_Front_XY = {0.05f, 1.48f};
        w.correct_Sit_Back_XY = {0.2f, 1.58f};
        // The cooking form holds its dish 0.01 higher than the rest of the cast.
        w.correct_Dish_XY_F = w.knd == K::YABUSAME_COOKING ? glm::vec2{0.075f, -0.01f} : glm::vec2{0.075f, -0.02f};
        w.correct_Dish_XY_B = {-0.1f, 0.0f};
    } else if (n >= 9 && n <= 13) {
        set_stand(w, w.knd == K::MOB_TSUBAKURA ? 2.1f : 2.56f);
        // The three test kinds sit exactly like the cast; MOB_YABUSAME and MOB_TSUBAKURA sit 0.1
        // lower, facing front and back alike.
        if (n <= 11) {
            w.correct_Sit_Front_XY = {0.05f, 1.48f};
            w.correct_Sit_Back_XY = {0.2f, 1.58f};
        } else {
            w.correct_Sit_Front_XY = {0.05f, 1.38f};
            w.correct_Sit_Back_XY = {0.2f, 1.48f};
        }
        w.correct_Dish_XY_F = {0.075f, 0.0f};
        w.correct_Dish_XY_B = {-0.1f, 0.0f};
    }
}

}  // namespace

namespace detail {
// Declared again here because the catalogue header does not offer it. The definition is in
// worker_catalog.cpp, and name, namespace and signature must stay the same or the link fails.
WorkerTable& Worker_base_dat();
}

// Layers the data from general to specific; each step may overwrite the one before. It needs a
// table that already holds a record per kind, which Set_Worker_base_dat provides.
void Setup_dat() {
    auto& table = detail::Worker_base_dat();
    for (const auto& row : kWorkerRows) write_row(*table.at(row.knd), row);
    // Visits every record, None included, and chooses by the record's own kind. Kinds without
    // built-in offsets are not set to zero here; their zeros come from being new records.
    for (auto& [knd, w] : table) write_offsets(*w);
    // Last, so that the offsets resource wins over the built-in numbers. Kinds it does not list
    // keep what write_offsets gave them.
    Input_Worker_XY();
}

}  // namespace CHAR_DATA_cafe
