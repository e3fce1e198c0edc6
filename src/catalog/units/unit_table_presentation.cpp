// Unit master table: model and icon scales, camera, status bar and attack anchors.
#include "catalog/units/unit_table_rows.h"

namespace CHAR_DATA_battle::table {

// Fills the visual half of the unit table: image, status and icon scales, icon offsets, camera and
// canvas positions, and the attack anchor with its start time. The set_for calls change one field
// for a few kinds and leave the others at the value their record already had. The row list then
// overwrites four fields for each kind it covers. The two parts write different fields, so their
// order does not affect the result.
void write_presentation(detail::UnitTable& t) {
    // Each inner brace pair is one span, so {{A, B}, {C}} means the run from A to B plus C alone,
    // whereas {{A}, {B}} would leave out the kinds between them.
    auto set_for = [&](std::initializer_list<KindSpan> spans, auto&& write) {
        // The writer receives the record itself, which is why the lambdas below take auto&; with a
        // by-value parameter the change would be made to a copy.
        for (const auto& span : spans) for_span(span, [&](UNIT_KND k) { write(rec(t, k)); });
    };
    set_for({{K::STRIKE_C_01, K::STRIKE_P_02}, {K::MAGIC_R_02}}, [](auto& r) { r.img_scale = 1.25f; });
    set_for({{K::SCIENCE_G_01, K::SCIENCE_W_01}}, [](auto& r) { r.img_scale = 1.2f; });
    set_for({{K::SCIENCE_C_02, K::SCIENCE_D_02}, {K::TENKAI_MELON}}, [](auto& r) { r.img_scale = 1.1f; });
    // This scale is independent of img_scale: STRIKE_P_02 is drawn into both lists, with 1.25
    // above and 1.2 here.
    set_for({{K::STRIKE_P_02}}, [](auto& r) { r.status_scale = 1.2f; });
    set_for({{K::SHOT_B_02, K::SHOT_W_02}}, [](auto& r) { r.status_scale = 0.9f; });
    // The two kinds given an icon offset also get the 0.4 icon scale below, so the offset and the
    // scale should be adjusted together. The reverse does not hold: RURIRUZA_ZE gets the scale but
    // no offset.
    set_for({{K::YOUSEI_SLASH}}, [](auto& r) { r.Icon_xy = {0.0f, 15.0f}; });
    set_for({{K::YUUREI_B}}, [](auto& r) { r.Icon_xy = {-2.0f, 25.0f}; });
    // Test has no row in the list below, so this scale is the one value it receives in this
    // function.
    set_for({{K::RURIRUZA_ZE, K::KUROHEBI_QZ}, {K::KUROJI_QZ}, {K::YOUSEI_SLASH}, {K::YUUREI_B}, {K::Test},
             {K::YABUSAME_COOKING, K::TSUBAKURA_WAITER}},
            [](auto& r) { r.Icon_scale = 0.4f; });

    // None and Test keep a new record's anchors.
    const PresentationRow rows[] = {
        {.kinds = {K::RURIRUZA_ZE}, .look_stand = {0.0f, 0.4f}, .canvas = {0.0f, 2.9f}, .attack = {1.0f, 2.0f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::TSUBAKURA_QZ}, .look_stand = {0.0f, 0.33f}, .attack = {1.0f, 1.75f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::KUROHEBI_QZ}, .look_stand = {0.0f, 0.29f}, .canvas = {0.0f, 2.9f}, .attack = {1.5f, 1.5f, 0.0f}},
        {.kinds = {K::AOJI_QZ}, .look_stand = {0.0f, 0.3f}, .canvas = {0.0f, 2.65f}, .attack = {1.0f, 2.0f, 0.0f}},
        {.kinds = {K::NISE_TSUBAKURA_QZ}, .look_stand = {0.0f, 0.3f}, .canvas = {0.0f, 2.75f}, .attack = {1.25f, 1.5f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::HOOAKA_QZ}, .look_stand = {0.0f, 0.3f}, .canvas = {0.0f, 2.65f}, .attack = {1.0f, 1.6f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::KUROJI_QZ}, .look_stand = {0.0f, 0.3f}, .canvas = {0.0f, 2.65f}, .attack = {1.25f, 1.6f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::CLAUSE_QZ}, .look_stand = {0.0f, 0.3f}, .canvas = {0.0f, 2.75f}, .attack = {1.0f, 1.65f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::TSURUBAMI_QZ}, .look_stand = {0.0f, 0.3f}, .attack = {1.25f, 1.75f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::SLASH_R_02, K::SLASH_N_02}, .look_stand = {0.0f, 0.45f}, .canvas = {0.0f, 4.0f}, .attack = {3.5f, 2.0f, 0.0f}, .attack_begin = 25},
        {.kinds = {K::STRIKE_C_01, K::STRIKE_N_01}, .look_stand = {0.0f, 0.4f}, .canvas = {0.0f, 2.75f}, .attack = {2.5f, 2.0f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::STRIKE_P_02}, .look_stand = {0.0f, 0.39f}, .canvas = {0.0f, 2.9f}, .attack = {3.5f, 2.0f, 0.0f}, .attack_begin = 15},
        {.kinds = {K::SHOT_Y_01}, .look_stand = {0.0f, 0.3f}, .canvas = {0.0f, 2.6f}, .attack = {1.5f, 2.0f, 0.0f}},
        {.kinds = {K::SHOT_B_02}, .look_stand = {0.0f, 0.36f}, .canvas = {0.0f, 2.75f}, .attack = {3.5f, 2.5f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::SHOT_G_02}, .look_stand = {0.0f, 0.36f}, .canvas = {0.0f, 2.75f}, .attack = {3.5f, 2.5f, 0.0f}},
        {.kinds = {K::SHOT_W_02}, .look_stand = {0.0f, 0.36f}, .canvas = {0.0f, 2.75f}, .attack = {3.5f, 2.25f, 0.0f}},
        {.kinds = {K::MAGIC_R_02}, .look_stand = {0.0f, 0.4f}, .attack = {2.5f, 2.5f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::SCIENCE_G_01, K::SCIENCE_W_01}, .look_stand = {0.0f, 0.3f}, .canvas = {0.0f, 2.6f}, .attack = {3.0f, 2.0f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::SCIENCE_C_02, K::SCIENCE_D_02}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.6f}, .attack = {2.5f, 2.0f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::YOUSEI_SLASH, K::YOUSEI_SHIKI_SHOT}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.75f}, .attack = {1.0f, 2.0f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::YOUSEI_SHIKI_MAGIC}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.75f}, .attack = {1.0f, 2.0f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::YOUSEI_SHIKI_MONO, K::YOUSEI_BIG_SLASH}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.75f}, .attack = {1.0f, 2.0f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::YOUSEI_BIG_MAGIC}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.75f}, .attack = {2.0f, 2.0f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::YOUSEI_BIG_SHOT, K::YOUSEI_BIG_MONO}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.75f}, .attack = {1.0f, 2.0f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::YUUREI_R, K::YUUREI_Y}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.5f}, .attack = {2.0f, 1.5f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::YUUREI_B}, .look_stand = {0.0f, 0.25f}, .canvas = {0.0f, 2.5f}, .attack = {2.0f, 1.5f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::YUUREI_G, K::YUUREI_METAL}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.5f}, .attack = {2.0f, 1.5f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::TRI_ELEMENT}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.75f}, .attack = {1.0f, 1.3f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::LARGE_INK_CORE}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.5f}, .attack = {1.5f, 1.5f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::INK_BIRD}, .look_stand = {0.02f, 0.4f}, .canvas = {0.0f, 2.75f}, .attack = {2.0f, 2.0f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::REI_KUN}, .look_stand = {0.0f, 0.4f}, .canvas = {0.0f, 3.5f}, .attack = {1.0f, 2.0f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::YABUSAME_COOKING}, .look_stand = {0.0f, 0.3f}, .canvas = {0.0f, 2.9f}, .attack = {1.0f, 2.0f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::TSUBAKURA_WAITER}, .look_stand = {0.0f, 0.28f}, .attack = {1.0f, 1.75f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::CLAUSE_XMAS}, .look_stand = {0.0f, 0.3f}, .canvas = {0.0f, 2.75f}, .attack = {1.0f, 1.65f, 0.0f}, .attack_begin = 20},
        {.kinds = {K::YUUREI_XMAS}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.5f}, .attack = {2.0f, 1.5f, 0.0f}, .attack_begin = 10},
        {.kinds = {K::TENKAI_MELON}, .look_stand = {0.02f, 0.3f}, .canvas = {0.0f, 2.5f}, .attack = {1.25f, 1.5f, 0.0f}, .attack_begin = 5},
    };
    for (const auto& row : rows) {
        // Runs are split wherever one value differs. YUUREI_B has look_stand {0.0f, 0.25f} while
        // its neighbours have {0.02f, 0.3f}, so the YUUREI kinds take three rows. If spans
        // overlapped, the later row would win.
        for_span(row.kinds, [&](UNIT_KND knd) {
            auto& r = rec(t, knd);
            r.look_stand = row.look_stand;
            // The copy is unconditional, so a row without canvas, such as TSUBAKURA_QZ, writes the
            // default of PresentationRow over the record's value.
            r.Canvas_XY = row.canvas;
            r.Attack_XYZ = row.attack;
            // An omitted start time is also written as the row's default. SHOT_B_02 names 20 and
            // SHOT_G_02 names none, which is the sole difference between their rows and the reason
            // they cannot be joined.
            r.Attack_begin_time = row.attack_begin;
        });
    }
}

}  // namespace CHAR_DATA_battle::table
