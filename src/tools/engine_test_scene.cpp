// A scene that holds one of every widget in the game's theme, to look at and to try.
#include "tools/engine_test_scene.h"

#include <cmath>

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
#include "ui/build.h"
#include "ui/skins.h"

namespace tools {

namespace {

class Gallery : public engine::Component {
public:
    engine::Ref<engine::Object> Message_window;
    engine::Ref<engine::Text> Count_text;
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

// A unit that goes through its motions beside a magic circle that plays again whenever it ends, and a staff
// figure seen from behind as a black silhouette.
class Figures : public engine::Component {
public:
    std::unique_ptr<engine::animation::ParticleTextures> textures;
    engine::Ref<engine::animation::Model> Unit_model;
    engine::Ref<engine::animation::Effect> Circle_effect;
    float clock = 0.0f;
    void update() override {
        clock += engine::time::delta();
        if (Circle_effect && !Circle_effect->alive()) Circle_effect->play();
        // Standing, then an attack every four seconds.
        if (Unit_model) Unit_model->set_int("MOTION_STATE", std::fmod(clock, 4.0f) >= 2.0f ? 3 : 0);
    }
};

void add_figures(engine::Object& root, const EngineTestAssets& assets) {
    namespace anim = engine::animation;
    if (assets.pack_dir.empty() || !assets.textures) return;
    auto read = [dir = assets.pack_dir](const std::string& address) {
        return base::files::read(base::files::join(dir, address)).value_or(std::string());
    };
    const std::string unit = "Img/Battle/CHAR/Aoji_QZ/Aoji_QZ", staff = "Img/Cafe/CHAR/Aoji_QZ/Aoji_QZ";
    const std::string unit_model = read(unit + ".prefab"), staff_model = read(staff + ".prefab");
    const std::string circle = read("Effect/Battle_eff/Magic_Circle/Magic_Circle.asset");
    if (unit_model.empty() || staff_model.empty() || circle.empty()) {
        base::log::warning("engine test: the pack has no figures");
        return;
    }
    auto& holder = root.add_child("Figures");
    auto& f = holder.add<Figures>();
    f.textures = std::make_unique<anim::ParticleTextures>(*assets.textures, read);

    auto& fx = holder.add_child("Circle_effect");
    fx.position = {-250, -290, 0};
    fx.scale = glm::vec3(100);
    auto& effect = fx.add<anim::Effect>(anim::load_effect(circle, f.textures->source()));
    effect.play();
    f.Circle_effect = engine::Ref<anim::Effect>(&effect);

    auto& u = holder.add_child("Unit_model");
    u.position = {-250, -190, 0};
    u.scale = glm::vec3(300);
    auto& model = u.add<anim::Model>(anim::load_model(unit_model, *assets.textures),
                                     anim::load_controller(read(unit + "_anim.controller")));
    f.Unit_model = engine::Ref<anim::Model>(&model);

    auto& s = holder.add_child("Staff_model");
    s.position = {-40, -250, 0};
    s.scale = {-600, 600, 600};  // mirrored
    auto& staff_figure = s.add<anim::Model>(anim::load_model(staff_model, *assets.textures),
                                            anim::load_controller(read(staff + "_anim.controller")));
    staff_figure.set_float("para_X", 1.0f);
    staff_figure.set_float("para_Y", -1.0f);
    staff_figure.speed(0.375f);
    staff_figure.color({0.0f, 0.0f, 0.0f, 0.6f});
}

}  // namespace

void build_engine_test(engine::Scene& scene, const EngineTestAssets& assets) {
    auto& root = scene.add("Canvas");
    root.add<engine::Canvas>("UI");
    root.size = {1600, 900};
    auto& g = root.add<Gallery>();
    ui::plate(1600, 900, theme::ink, 0).named("Background").mount(root);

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
               ui::label(theme::body, "押した回数：0").into(g.Count_text, "Count_text"))
        .at(-560, 20)
        .mount(root);

    std::vector<ui::Element> rows;
    for (int i = 0; i < 14; ++i)
        rows.push_back(
            ui::panel({.width = 600,
                       .height = 80,
                       .fill = i % 2 ? theme::panel : theme::panel_light,
                       .padding = 8,
                       .blocks = false},
                      ui::label(theme::body, "ミッション " + std::to_string(i + 1) + "：カフェで料理を１０回提供する",
                                {.width = 570, .height = 60})));
    ui::panel({.width = 680, .height = 640, .fill = theme::well, .padding = 20},
              ui::scroll(640, 600, ui::column_of({.gap = 12, .width = 620}, std::move(rows))).named("Mission_list"))
        .at(330, -60)
        .mount(root);

    add_figures(root, assets);

    ui::modal(
        {.title = "スタミナ回復", .width = 900},
        ui::column(
            {.gap = 24},
            ui::label(theme::body, "ジェムを５０個使って、スタミナを５０回復しますか？", {.width = 800, .height = 80}),
            ui::label(theme::value, "150　→　200"),
            ui::row({.gap = 24}, ui::button("やめる", theme::quiet).on_tap("Click_Cancel", [&g] { g.Click_Close(); }),
                    ui::button("回復する", theme::primary).on_tap("Click_Recover", [&g] { g.Click_Close(); }))))
        .into(g.Message_window, "Message_window")
        .hidden()
        .mount(root);
}

}  // namespace tools
