// A scene that holds one of every widget in the game's theme, models and effects, to look at and to try.
#include "tools/engine_test_scene.h"

#include <cmath>
#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "engine/animation/model.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_marks.h"
#include "engine/world/world_shape.h"
#include "shell/ad_stand_in.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace tools {

namespace {

// Holds the widgets that the scene's callbacks write to. The floor and grid handlers are made
// before the labels exist, so each handler tests its reference when it runs instead of when it is
// made. The callbacks keep a plain reference to this component, which therefore has to live as
// long as they can fire.
class Gallery : public engine::Component {
public:
    engine::Ref<engine::Object> Message_window;
    engine::Ref<engine::Text> Count_text;
    engine::Ref<engine::Text> Floor_text;
    engine::Ref<engine::Text> Cell_text;
    engine::Ref<engine::Text> Name_text;
    int count = 0;
    void Click_Open() {
        if (Message_window) Message_window->set_active(true);
    }
    void Click_Close() {
        if (Message_window) Message_window->set_active(false);
    }
    void Click_Count() {
        ++count;
        if (Count_text) Count_text->text("押した回数：<color=yellow>" + std::to_string(count) + "</color>");
    }
};

// A picture with texture number 0 and only a size, in pixels; the caller's colour gives each
// sprite its look. At 100 pixels to the unit, plain(44, 90) is 0.44 by 0.9 units before scaling.
engine::PictureRef plain(float w, float h) {
    return std::make_shared<engine::render::Picture>(engine::render::Picture{.texture = 0, .texture_size = {w, h}});
}

// A small café floor under the flat camera: diamonds that take the pointer, and figures sorted by their order
// (drawn in the reverse of their tree order).
void build_floor(engine::Scene& scene, Gallery& g) {
    auto& cam = scene.add("Main_Camera");
    cam.add<engine::OrthoCameraComponent>().size = 4.5f;
    auto& back = scene.add("Backdrop");
    auto& bs = back.add<engine::SpriteRenderer>(plain(1600, 900));
    bs.color = theme::ink;
    // Far below the lowest order used on the floor, -30800, so the backdrop stays behind
    // everything there.
    bs.sorting.order = -1000000;
    bs.view = engine::world::View::Flat;

    auto& floor = scene.add("Floor");
    floor.position = {-2.2f, 1.2f, 0.0f};
    const auto diamond = plain(100, 50);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            auto& cell = floor.add_child("Floor_" + std::to_string(x) + "_" + std::to_string(y));
            // One step in x moves half a unit right and a quarter up, one step in y half a unit
            // left and a quarter up, which fits diamonds of 1 by 0.5. The -3 centres the rows on
            // the floor's origin: cell (0, 0) lies at y = -0.75 and cell (3, 3) at 0.75.
            cell.position = {(x - y) * 0.5f, (x + y - 3) * 0.25f, 0.0f};
            // A diamond from a square picture: turned 45 degrees inside a parent squashed to half height.
            auto& tile = cell.add_child("Tile");
            // A square of 0.68 turned by 45 degrees is about 0.96 wide, so a thin gap shows
            // between neighbouring diamonds.
            tile.scale = {0.68f, 0.68f, 1.0f};
            tile.rotation.z = 45.0f;
            auto& squash = cell;
            squash.scale = {1.0f, 0.5f, 1.0f};
            auto& sp = tile.add<engine::SpriteRenderer>(plain(100, 100));
            sp.color = (x + y) % 2 ? theme::panel_light : theme::panel;
            // Runs from -30800 to -30794, which keeps the tiles under the path at -30000 and under
            // the figures.
            sp.sorting.order = -30800 + x + y;
            sp.view = engine::world::View::Flat;
            auto& shape = cell.add<engine::WorldShape>();
            shape.kind = engine::WorldShape::Kind::Diamond;
            // The cell's own scale halves the height, so the area that takes the pointer is 1 by
            // 0.5: the full cell, a little larger than the tile drawn in it.
            shape.size = {1.0f, 1.0f};
            shape.sorting.order = -30800;
            shape.view = engine::world::View::Flat;
            // x and y are copied because the loop variables are gone by the time of a click. The
            // tile is held through a Ref and tested before use.
            shape.on_click = [&g, x, y, tile_ref = engine::Ref<engine::SpriteRenderer>(&sp)] {
                if (tile_ref) tile_ref->color = theme::jade;
                if (g.Floor_text) g.Floor_text->text("床：(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            };
        }
    // Three figures: later ones in the tree have lower orders, so sorting, not tree order, puts them in front.
    const theme::Color colours[3] = {theme::coral, theme::amber, theme::sky};
    for (int i = 0; i < 3; ++i) {
        auto& fig = floor.add_child("Figure_" + std::to_string(i));
        fig.position = {-0.3f + i * 0.22f, 0.35f - i * 0.1f, 0.0f};
        auto& sp = fig.add<engine::SpriteRenderer>(plain(44, 90));
        sp.color = colours[i];
        // Gives 100, 90 and 80, so Figure_0 is drawn over the other two although it comes first in
        // the tree.
        sp.sorting.order = 100 - i * 10;
        sp.flip_x = i == 1;
        sp.view = engine::world::View::Flat;
        auto& shape = fig.add<engine::WorldShape>();
        shape.kind = engine::WorldShape::Kind::Circle;
        shape.size = {0.44f, 0.44f};
        shape.view = engine::world::View::Flat;
    }
    auto& price = floor.add_child("Price");
    price.position = {0.0f, 1.15f, 0.0f};
    auto& pt = price.add<engine::WorldText>("+10金", theme::style(theme::body));
    pt.color = theme::amber;
    // Above the highest figure order, 100, so the price and its bar are not covered by a figure.
    pt.sorting.order = 200;
    pt.view = engine::world::View::Flat;
    auto& bar = price.add_child("Bar");
    bar.position = {0.0f, -0.3f, 0.0f};
    auto& wb = bar.add<engine::WorldBar>();
    wb.fill_amount = 0.6f;
    wb.sorting.order = 200;
    wb.view = engine::world::View::Flat;
    auto& path = floor.add_child("Path");
    auto& ls = path.add<engine::LineStrip>();
    ls.points = {{-1.5f, -0.75f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.5f, -0.25f, 0.0f}};
    ls.color = theme::jade;
    ls.width = 0.04f;
    // Between the tiles and the figures: the path lies on the floor and the figures stand over it.
    ls.sorting.order = -30000;
    ls.view = engine::world::View::Flat;
}

// A battle grid in the perspective world: flat cells that take the pointer, and upright units sorted far to near.
void build_grid(engine::Scene& scene, Gallery& g) {
    auto& cam = scene.add("Battle_Camera");
    auto& pc = cam.add<engine::PerspectiveCameraComponent>();
    pc.pitch = 30.0f;
    // The distance is 11 * 5 + 10 = 65. At 30 degrees the camera stands 32.5 + 7 = 39.5 up and
    // about 56.3 back, on a line through (10.5, 7, 0). The angle in the sine and cosine has to
    // stay equal to the pitch, or that point leaves the middle of the view.
    const float r = 11.0f * 5 + 10.0f;
    cam.position = {10.5f, r * std::sin(30.0f * 3.14159265f / 180.0f) + 7.0f,
                    -r * std::cos(30.0f * 3.14159265f / 180.0f)};
    auto& grid = scene.add("Grid");
    const float cell = 5.12f;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y) {
            auto& c = grid.add_child("Cell_" + std::to_string(x) + "_" + std::to_string(y));
            // The five columns are centred on x = 0, from -10.24 to 10.24; the three rows start at
            // z = 0 and go away from the camera to 10.24.
            c.position = {cell * x - 2.0f * cell, 0.0f, cell * y};
            auto& q = c.add<engine::GroundQuad>();
            // The drawn quad is 6 percent smaller than the cell and leaves a gap, while the shape
            // below takes the full cell, so a click in the gap still finds a cell.
            q.size = {cell * 0.94f, cell * 0.94f};
            q.color = (x + y) % 2 ? theme::panel_light : theme::muted;
            // The cells in reach wear a frame, as on the battle field.
            if (x >= 1 && x <= 2) {
                q.outline_width = 0.3f;
                q.outline_color = theme::sky;
            }
            auto& shape = c.add<engine::WorldShape>();
            shape.plane = engine::WorldShape::Plane::Ground;
            shape.size = {cell, cell};
            shape.view = engine::world::View::Perspective;
            shape.on_click = [&g, x, y, quad = engine::Ref<engine::GroundQuad>(&q)] {
                if (quad) quad->color = theme::amber.with_alpha(0.8f);
                if (g.Cell_text) g.Cell_text->text("マス：(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            };
        }
    for (int i = 0; i < 2; ++i) {
        auto& u = grid.add_child("Unit_" + std::to_string(i));
        // Unit_0 stands at x = -5.12, z = 0, which is cell (1, 0); Unit_1 at x = 5.12, z = 5.12,
        // which is cell (3, 1). The 100 pixel picture is 5.12 high at this scale, and raising it
        // by half of that, 2.56, puts its lower edge on the ground.
        u.position = {cell * (i * 2 - 1), 2.56f, cell * (i == 0 ? 0.0f : 1.0f)};
        u.scale = {5.12f, 5.12f, 1.0f};
        auto& sp = u.add<engine::SpriteRenderer>(plain(60, 100));
        sp.color = i == 0 ? theme::coral : theme::amber;
        sp.sorting.sorting_layer = "UNIT";
        sp.view = engine::world::View::Perspective;
        if (i == 1) u.scale.x = -5.12f;
        // A sibling of the unit and not its child, so the negative X scale that mirrors Unit_1
        // does not mirror its bar as well.
        auto& hp = grid.add_child("Hp_" + std::to_string(i));
        // Low on the unit and 0.6 nearer the camera, which looks from negative z.
        hp.position = u.position + glm::vec3(0.0f, -2.1f, -0.6f);
        hp.scale = {5.12f, 5.12f, 1.0f};  // bar pixels at the units' own scale
        auto& bar = hp.add<engine::WorldBar>();
        bar.size = {90.0f, 14.0f};
        bar.fill_amount = i == 0 ? 0.8f : 0.35f;
        bar.fill_color = i == 0 ? theme::jade : theme::coral;
        bar.sorting.sorting_layer = "UI_UNIT";
        bar.view = engine::world::View::Perspective;
    }
}

// Baked figures and effects in all three places: a unit in the interface going through its motions over a magic
// circle that plays again whenever it ends; staff walking on the café floor (one seen from behind, tinted as the
// café dims the far side); a unit and a mirrored enemy on the battle grid, the enemy under a hit flash.
class Figures : public engine::Component {
public:
    // Owned by the component because every effect in the list is loaded from this object's
    // source().
    std::unique_ptr<engine::animation::ParticleTextures> textures;
    engine::Ref<engine::animation::Model> Unit_model;
    std::vector<engine::Ref<engine::animation::Effect>> effects;
    float clock = 0.0f;
    void update() override {
        // The clock runs on and fmod folds it into four seconds: at 5.0 the remainder is 1.0 and
        // the state 0, at 6.5 it is 2.5 and the state 3.
        clock += engine::time::delta();
        for (auto& e : effects)
            if (e && !e->alive()) e->play();
        // Standing, then an attack every four seconds.
        if (Unit_model) Unit_model->set_int("MOTION_STATE", std::fmod(clock, 4.0f) >= 2.0f ? 3 : 0);
    }
};

// Needs build_floor and build_grid to have run, since it finds "Floor" and "Grid" by name; where
// one is absent, its figures are left out. Without a pack directory or textures the scene is built
// with no figures at all.
void add_figures(engine::Scene& scene, engine::Object& canvas, const EngineTestAssets& assets) {
    namespace anim = engine::animation;
    if (assets.pack_dir.empty() || !assets.textures) return;
    // The directory is captured by value, so the copy of this function handed to ParticleTextures
    // does not depend on assets. A file that cannot be read comes back as an empty string.
    auto read = [dir = assets.pack_dir](const std::string& address) {
        return base::files::read(base::files::join(dir, address)).value_or(std::string());
    };
    const std::string unit = "Img/Battle/CHAR/Aoji_QZ/Aoji_QZ", staff = "Img/Cafe/CHAR/Aoji_QZ/Aoji_QZ";
    const std::string unit_model = read(unit + ".prefab"), staff_model = read(staff + ".prefab");
    const std::string circle = read("Effect/Battle_eff/Magic_Circle/Magic_Circle.asset");
    const std::string flash = read("Effect/Battle_eff/Flash_Bom_eff/Flash_Bom_eff.asset");
    // One missing text of the four leaves out all the figures, so the code below need not test
    // each of them.
    if (unit_model.empty() || staff_model.empty() || circle.empty() || flash.empty()) {
        base::log::warning("engine test: the pack has no figures");
        return;
    }
    auto& holder = scene.add("Figures");
    auto& f = holder.add<Figures>();
    f.textures = std::make_unique<anim::ParticleTextures>(*assets.textures, read);
    const auto unit_asset = anim::load_model(unit_model, *assets.textures);
    const auto unit_ctl = anim::load_controller(read(unit + "_anim.controller"));
    const auto staff_asset = anim::load_model(staff_model, *assets.textures);
    const auto staff_ctl = anim::load_controller(read(staff + "_anim.controller"));
    // Besides creating and starting the effect, this enters it in the Figures list, and that entry
    // is what makes it play again after it ends. The pointer is returned for callers that still
    // have to set its sorting.
    auto add_effect = [&](engine::Object& parent, const char* name, const std::string& text, glm::vec3 at, float scale,
                          engine::world::View view) {
        auto& o = parent.add_child(name);
        o.position = at;
        o.scale = glm::vec3(scale);
        auto& e = o.add<anim::Effect>(anim::load_effect(text, f.textures->source()));
        e.view = view;
        e.play();
        f.effects.emplace_back(&e);
        return &e;
    };

    // In the interface, among the widgets.
    auto& panel = canvas.add_child("Figure_panel");
    panel.position = {-250, -240, 0};
    add_effect(panel, "Circle_effect", circle, {0, -150, 0}, 50, engine::world::View::Auto);
    auto& u = panel.add_child("Unit_model");
    u.scale = glm::vec3(200);  // origin 0.35 units above the feet
    // 0.35 * 200 = 70 raises the origin to y = -80, so the feet come to -150, the height of the
    // circle.
    u.position = {0, -150 + 0.35f * 200, 0};
    // The reference that Figures::update switches between the two motion states; the other models
    // are not driven from there.
    f.Unit_model = engine::Ref<anim::Model>(&u.add<anim::Model>(unit_asset, unit_ctl));

    // On the café floor, at the figures' orders.
    auto* floor = scene.find("Floor");
    for (int i = 0; floor && i < 2; ++i) {
        auto& w = floor->add_child(i == 0 ? "Staff_model" : "Staff_model_back");
        w.position = {i == 0 ? 0.9f : -0.9f, i == 0 ? -0.2f : 0.1f, 0.0f};
        w.scale = glm::vec3(2.2f);  // the café's own is 13; this floor is drawn small
        auto& m = w.add<anim::Model>(staff_asset, staff_ctl);
        m.view = engine::world::View::Flat;
        // Gives 95 and 55. The first model is sorted between Figure_0 at 100 and Figure_1 at 90,
        // the second behind all three figures.
        m.sorting_order(95 - i * 40);
        m.speed(0.375f);
        m.set_float("para_X", 1.0f);
        if (i == 1) {
            m.set_float("para_Y", -1.0f);
            m.color({0.0f, 0.0f, 0.0f, 0.25f});
        }
    }

    // On the battle grid, standing upright; the enemy is mirrored by a negative scale.
    auto* grid = scene.find("Grid");
    const float cell = 5.12f;
    for (int i = 0; grid && i < 2; ++i) {
        auto& b = grid->add_child(i == 0 ? "Unit_figure" : "Enemy_figure");
        // x = -10.24 or 10.24 and z = 10.24: the two end cells of the farthest row, (0, 2) and (4,
        // 2), clear of the plain units.
        b.position = {i == 0 ? -2.0f * cell : 2.0f * cell, 0.0f, 2.0f * cell};
        b.scale = {i == 0 ? 5.12f : -5.12f, 5.12f, 5.12f};
        auto& m = b.add<anim::Model>(unit_asset, unit_ctl);
        m.view = engine::world::View::Perspective;
        m.sorting_layer("UNIT");
    }
    if (grid) {
        auto* fx = add_effect(*grid, "Hit_effect", flash, {2.0f * cell, 2.0f, 2.0f * cell}, 2.0f,
                              engine::world::View::Perspective);
        // The same layer as the models, so that the order of 10 is compared with theirs.
        fx->sorting_layer("UNIT");
        fx->sorting_order(10);
    }
}

}  // namespace

// The order of the steps counts. The Gallery comes first because the builders take it by
// reference, the floor and grid come before add_figures, which looks them up, and the message
// window is mounted on the canvas last, after the widgets it has to cover.
void build_engine_test(engine::Scene& scene, const EngineTestAssets& assets) {
    auto& root = scene.add("Canvas");
    root.add<engine::Canvas>("UI");
    root.size = {1600, 900};
    auto& g = root.add<Gallery>();
    build_floor(scene, g);
    build_grid(scene, g);
    scene.add("Ads").add<shell::AdStandIn>();

    // Positions count from the middle of the 1600 by 900 canvas. At y = 390 a bar 88 high ends at
    // 434, 16 below the top edge, and its width of 1560 leaves 20 on each side.
    ui::panel({.width = 1560, .height = 88, .padding = 16},
              ui::row({.gap = 32}, ui::label(theme::heading, "翠環カフェ(仮)"), ui::label(theme::value, "128,400"),
                      ui::label(theme::body, "<color=cyan>スタミナ：147/162</color>"),
                      ui::label(theme::small, "人気 Lv8(20)")))
        .named("Top_bar")
        .at(0, 390)
        .mount(root);

    ui::column({.gap = 24, .cross = engine::Align::Start},
               ui::button("通常攻撃", theme::info).on_tap("Click_Count", [&g] { g.Click_Count(); }),
               ui::button("レベルアップ", theme::primary).on_tap("Click_Open", [&g] { g.Click_Open(); }),
               ui::button("ボム ×03", theme::danger), ui::button("次元剥離", theme::sealed),
               ui::button("戻る", theme::quiet, {.width = 160}),
               ui::button("広告を見る", theme::valued)
                   .on_tap("Click_Ad",
                           [] {
                               // Every tap goes through the whole sequence, initialising before
                               // the first show.
                               shell::ad_service().initialize("test");
                               shell::ad_service().show("Rewarded_Video");
                               shell::ad_service().show_banner("Banner");
                           }),
               ui::label(theme::body, "押した回数：0").into(g.Count_text, "Count_text"),
               ui::text_input({.width = 320, .placeholder = "名前を入力", .limit = 12})
                   .named("Name_input")
                   .with([&g](engine::Object& o) {
                       // Runs when editing ends, not at each key. The label it writes to is built
                       // after this input, so it is reached through the Gallery at the time of the
                       // call.
                       o.get<engine::TextInput>()->on_end_edit = [&g](const std::string& t) {
                           if (g.Name_text) g.Name_text->text("名前：" + t);
                       };
                   }),
               ui::label(theme::small, "名前：", {.raw = true}).into(g.Name_text, "Name_text"),
               ui::dropdown({.width = 320,
                             .options = {"イージー", "ノーマル", "ハード", "アンリアル", "エクストラ", "ナイトメア",
                                         "インフェルノ", "レジェンド", "ミシック"}})
                   .named("Diff_dropdown"))
        .at(-620, -40)
        .mount(root);

    // Built beforehand because the number of rows comes from a loop; the list is then moved into
    // the column and is not used again.
    std::vector<ui::Element> rows;
    rows.reserve(14);
    for (int i = 0; i < 14; ++i)
        rows.push_back(
            ui::panel({.width = 600,
                       .height = 80,
                       .fill = i % 2 ? theme::panel : theme::panel_light,
                       .padding = 8,
                       .blocks = false},
                      ui::label(theme::body, "ミッション " + std::to_string(i + 1) + "：カフェで料理を１０回提供する",
                                {.width = 570, .height = 60})));
    // Fills the two references that the floor and grid click handlers write to; until then those
    // handlers find them empty and skip the text.
    ui::column({.gap = 8, .cross = engine::Align::Start},
               ui::label(theme::body, "床：").into(g.Floor_text, "Floor_text"),
               ui::label(theme::body, "マス：").into(g.Cell_text, "Cell_text"))
        .at(-60, -390)
        .mount(root);

    // Fourteen rows of 80 with thirteen gaps of 12 make 1276, more than twice the 600 of the view,
    // so the list has something to scroll.
    ui::panel({.width = 680, .height = 640, .fill = theme::well, .padding = 20},
              ui::scroll(640, 600, ui::column_of({.gap = 12, .width = 620}, std::move(rows))).named("Mission_list"))
        .at(440, -60)
        .mount(root);

    add_figures(scene, root, assets);

    // Built hidden and kept in Message_window. The level-up button shows it, and both of its own
    // buttons do nothing more than hide it again, so it can be opened any number of times.
    ui::modal(
        {.title = "スタミナ回復", .width = 900},
        ui::column(
            {.gap = 24},
            ui::label(theme::body, "墨石を５０個使って、スタミナを５０回復しますか？", {.width = 800, .height = 80}),
            ui::label(theme::value, "150　→　200"),
            ui::row({.gap = 24}, ui::button("やめる", theme::quiet).on_tap("Click_Cancel", [&g] { g.Click_Close(); }),
                    ui::button("回復する", theme::primary).on_tap("Click_Recover", [&g] { g.Click_Close(); }))))
        .into(g.Message_window, "Message_window")
        .hidden()
        .mount(root);
}

}  // namespace tools
