// The café's top bar against the real font: every figure stands whole on its own line or lines, in its own place,
// at the record's limits and in the largest café a player can reach.
#include <functional>

#include "cafe/ui/cafe_scene.h"
#include "cafe_fixture.h"
#include "engine/platform/textures.h"
#include "engine/render/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "ui/theme.h"

namespace {

// Sum of the popularity needed to leave levels 0 .. n − 1.
std::int32_t popularity_below(std::int32_t n) {
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < n; ++i) sum += SAVE_DAT_scr::Need_POPULAR_LVup_exp(i);
    return sum;
}

// Every staff position filled and every dish kind in stock: the highest popularity cap the record allows.
void widest_team_and_stock(std::int32_t servings) {
    using K = CHAR_DATA_cafe::WORKER_KND;
    const K team[10] = {K::RURIRUZA_ZE, K::TSUBAKURA_QZ, K::KUROHEBI_QZ,      K::AOJI_QZ,          K::HOOAKA_QZ,
                        K::KUROJI_QZ,   K::CLAUSE_QZ,    K::YABUSAME_COOKING, K::TSUBAKURA_WAITER, K::CLAUSE_XMAS};
    auto& list = SAVE_DAT_scr::WORKER_CHEAM_LIST();
    for (std::size_t i = 0; i < list.size() && i < 10; ++i) list[i]->knd = team[i];
    for (auto& entry : SAVE_DAT_scr::CATERING_LIST()) entry->num(servings);
}

// The record at its limits: level 998 (its need is the largest there is) with all the experience the record holds,
// full purses, stamina over its maximum, every dish kind stocked to the brim, and popularity one short of the cap.
void limits() {
    SAVE_DAT_scr::CAFE_LV(998);
    SAVE_DAT_scr::add_CAFE_EXP(99999999);
    SAVE_DAT_scr::CAFE_MONEY(99999999);
    SAVE_DAT_scr::GEM(99999999);
    SAVE_DAT_scr::NOW_STAMINA(999);
    widest_team_and_stock(99999);
    SAVE_DAT_scr::PLATE_NOW(SAVE_DAT_scr::PLATE_MAX());
    const auto cap = SAVE_DAT_scr::calc_POPULAR_MAX_LV();
    SAVE_DAT_scr::POPULAR_TORTAL_VAL(popularity_below(cap) - 1);
}

// The most plates a café has, half of them holding dishes and the rest dirty: the widest pair of counts that can
// stand together, since dishes and dirty plates share the café's plates.
void half_stocked_half_dirty() {
    SAVE_DAT_scr::CAFE_LV(999);
    SAVE_DAT_scr::CATERING_LIST().at(static_cast<std::size_t>(DISH_DATA::DISH_KND::HAMBURG_00))->num(49990);
    SAVE_DAT_scr::PLATE_NOW(0);
}

// Popularity at its highest cap.
void popularity_at_cap() {
    widest_team_and_stock(1);
    SAVE_DAT_scr::POPULAR_TORTAL_VAL(99999999);
}

struct Shown {
    std::string name;
    engine::Text* text;
    engine::render::Rect box{};  // on the canvas
};

engine::render::Rect canvas_box(const engine::Object& o) {
    const glm::vec3 c = o.world_position();
    const glm::vec3 s = o.lossy_scale();
    const glm::vec2 h{o.size.x * s.x * 0.5f, o.size.y * s.y * 0.5f};
    return {glm::vec2(c) - h, glm::vec2(c) + h};
}

bool inside(const engine::render::Rect& a, const engine::render::Rect& b) {
    return a.min.x >= b.min.x - 0.5f && a.min.y >= b.min.y - 0.5f && a.max.x <= b.max.x + 0.5f &&
           a.max.y <= b.max.y + 0.5f;
}

bool overlap(const engine::render::Rect& a, const engine::render::Rect& b) {
    return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f && b.min.y < a.max.y - 0.5f;
}

}  // namespace

TEST_F(CafeSim, EveryTopBarFigureStandsWholeInItsPlaceUpToTheRecordsLimits) {
    engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {{"the record's limits", limits},
                          {"half stocked, half dirty", half_stocked_half_dirty},
                          {"popularity at its cap", popularity_at_cap},
                          {"the largest café", headless::make_full_cafe_record}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        headless::start(dir);
        c.set();
        SAVE_DAT_scr::calc_POPULAR_LV();
        // The clock's widest reading.
        GAME_DATA::server_base_time = GAME_DATA::server_base_time.add_seconds(10 * 3600 + 8 * 60);
        engine::Ref<cafe::ui_scene::Top_bar> bar;
        engine::Object* panel = nullptr;
        engine::Object* canvas = nullptr;
        engine::World::get().register_scene("top_bar", [&](engine::Scene& s) {
            auto& root = s.add("Canvas");
            root.size = {1600.0f, 900.0f};
            canvas = &root;
            auto& b = root.add<cafe::ui_scene::Top_bar>();
            cafe::ui_scene::build_top_bar(root, b);
            bar = engine::Ref<cafe::ui_scene::Top_bar>(&b);
            panel = root.find("Top_state_menu");
        });
        engine::World::get().load_scene("top_bar");
        frames(1);
        ASSERT_TRUE(bar);
        engine::layout_tree(*canvas);  // as before drawing
        ASSERT_NE(panel, nullptr);
        Shown shown[] = {{"level", bar->LV_text.get()},
                         {"experience", bar->EXP_text.get()},
                         {"money", bar->Money_text.get()},
                         {"gems", bar->Gem_text.get()},
                         {"stamina", bar->Stamina_text.get()},
                         {"dishes and plates", bar->State_text.get()},
                         {"popularity level", bar->Popular_LV_text.get()},
                         {"popularity points", bar->Popular_val_text.get()},
                         {"clock", bar->Clock_text.get()}};
        for (auto& s : shown) s.box = canvas_box(s.text->object());
        const auto whole_bar = canvas_box(*panel);
        for (const auto& s : shown) {
            auto& t = *s.text;
            SCOPED_TRACE(s.name + " \"" + t.text() + "\"");
            const auto& rep = t.report();
            EXPECT_TRUE(rep.fits && !rep.overflow && !rep.cut) << rep.extent.x << "x" << rep.extent.y;
            // One line each, but the stamina with its next point and the dishes over the plates.
            const int lines = 1 + static_cast<int>(std::count(t.text().begin(), t.text().end(), '\n'));
            EXPECT_EQ(rep.lines, lines);
            if (t.style().max_size != theme::caption.size) {
                EXPECT_GE(rep.used_size, theme::text_floor - 0.05f);
            }
            EXPECT_TRUE(inside(s.box, whole_bar));
            for (const auto& other : shown)
                if (&other != &s) {
                    EXPECT_FALSE(overlap(s.box, other.box)) << "over " << other.name;
                }
        }
    }
    headless::empty_world();
    engine::render::Fonts::shutdown();
}
