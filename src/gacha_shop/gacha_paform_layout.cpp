// Layout of the draw performance: the machine and its two festive looks, the memory device, the prize display, the
// skip controls, and the result grid with its cell template.
#include "engine/widgets/canvas.h"
#include "gacha_shop/gacha_paform.h"
#include "shell/load_asset.h"
#include "shell/scene_frame.h"
#include "ui/build.h"

namespace Gacha_main {
namespace {

using engine::render::Color;

// A plain image (a tinted rectangle or a picture) that takes no clicks.
engine::Image& image(engine::Object& o, Color c, float w, float h) {
    auto& img = o.add<engine::Image>();
    img.color = c;
    img.raycast_target = false;
    o.size = {w, h};
    return img;
}

// The machine: a cabinet with a window of three reels, a lamp, a chute and the capsule that drops out of it.
void build_machine(engine::Object& parent, engine::Object& screen, const char* name, bool new_year,
                   engine::Ref<engine::Object>& out) {
    auto& set = parent.add_child(name);
    out = engine::Ref<engine::Object>(&set);
    auto& m = set.add<Gacha_Machine>();
    m.new_year = new_year;
    const auto pic = [](const char* address) { return Load_Asset::Get_Asset_Sprite(address); };
    auto& body = set.add_child("Body");
    auto& b = image(body, Color{1, 1, 1, 1}, 560.0f, 700.0f);
    b.picture = pic(new_year ? "Img/Gacha/Machine_NewYear.png" : "Img/Gacha/Machine.png");
    auto& lamp = set.add_child("Lamp");
    lamp.position = {0.0f, 300.0f, 0.0f};
    auto& l = image(lamp, Color{1, 1, 1, 1}, 120.0f, 60.0f);
    l.picture = pic("Img/Gacha/Lamp.png");
    m.Lamp = engine::Ref<engine::Object>(&lamp);
    for (int i = 0; i < 3; ++i) {
        auto& reel = ui::label(theme::title, "-", {.width = 110.0f, .height = 110.0f})
                         .named("Reel_" + std::to_string(i))
                         .at(-130.0f + 130.0f * static_cast<float>(i), 110.0f)
                         .mount(set);
        m.Reel[static_cast<std::size_t>(i)] = engine::Ref<engine::Text>(reel.get_in_children<engine::Text>(true));
        if (auto* t = reel.get_in_children<engine::Text>(true)) t->style().color = theme::ink;
    }
    // The capsule leaves the machine, so it lives on the screen.
    m.Body = engine::Ref<engine::Object>(&parent);
    auto& ball = screen.add_child(std::string(name) + "_Ball", false);
    ball.position = {0.0f, -120.0f, 0.0f};
    auto& bi = image(ball, Color{1, 1, 1, 1}, 120.0f, 120.0f);
    bi.picture = pic("Img/Gacha/Capsule.png");
    m.Ball = engine::Ref<engine::Object>(&ball);
    m.Ball_img = engine::Ref<engine::Image>(&bi);
}

// An emitter of baked particles; the effect's units are a hundredth of the screen's pixels.
void emitter(engine::Object& parent, const char* name, engine::animation::EffectAssetPtr asset,
             engine::Ref<engine::animation::Effect>& out) {
    auto& o = parent.add_child(name);
    o.scale = glm::vec3(100.0f, 100.0f, 1.0f);
    out = engine::Ref<engine::animation::Effect>(&o.add<engine::animation::Effect>(std::move(asset)));
}

// The result card: 280 x 360, the name in two lines at its foot, and above it the room where the prize stands.
constexpr float CELL_W = 280.0f, CELL_H = 360.0f, CELL_MARGIN = 12.0f;
constexpr float NAME_Y = -140.0f, NAME_H = 64.0f;
constexpr float PRIZE_FLOOR = NAME_Y + NAME_H / 2.0f + 8.0f;
const engine::render::Rect CELL_ROOM{{-CELL_W / 2.0f + CELL_MARGIN, PRIZE_FLOOR},
                                     {CELL_W / 2.0f - CELL_MARGIN, CELL_H / 2.0f - CELL_MARGIN}};
// The prize display's stage: 720 x 560 about (0, 40), the name below it.
const glm::vec2 STAGE_AT{0.0f, 40.0f}, STAGE_SIZE{720.0f, 560.0f};
constexpr float STAGE_MARGIN = 16.0f;
const engine::render::Rect STAGE_ROOM{STAGE_AT - STAGE_SIZE / 2.0f + STAGE_MARGIN,
                                      STAGE_AT + STAGE_SIZE / 2.0f - STAGE_MARGIN};

Gacha_win_frame& make_cell(engine::Object& parent, const engine::Ref<engine::Object>& pre_scr) {
    auto& cell = parent.add_child("Win_frame");
    auto& f = cell.add<Gacha_win_frame>();
    cell.size = {CELL_W, CELL_H};
    cell.add<engine::Mask>();
    ui::plate(CELL_W, CELL_H, theme::panel, theme::radius).named("Frame").at(0.0f, 0.0f).mount(cell);
    // Figures stand a little smaller than on the reveal, on the floor above the name; one too tall or too wide for
    // the card is shrunk to fit it.
    f.Model_room = {.area = CELL_ROOM, .scale = 0.78f, .at = {0.0f, -125.0f}};
    f.Picture_room = {.area = CELL_ROOM};
    auto& cell_anim = cell.add_child("Win_anim");
    cell_anim.position = {f.Model_room.at.x, f.Model_room.at.y, 0.0f};
    cell_anim.scale = glm::vec3(f.Model_room.scale, f.Model_room.scale, 1.0f);
    f.Win_anim = engine::Ref<engine::Object>(&cell_anim);
    // Each picture hangs from a holder of its own, which the fit scales and moves while the picture keeps its own
    // scale and place.
    auto& cell_img = cell.add_child("Win_pic").add_child("Win_img");
    f.Win_img = engine::Ref<engine::Image>(&image(cell_img, Color{1, 1, 1, 1}, 160.0f, 160.0f));
    auto& cell_after = cell.add_child("Win_pic_after").add_child("Win_img_after", false);
    f.Win_img_after = engine::Ref<engine::Image>(&image(cell_after, Color{1, 1, 1, 1}, 160.0f, 160.0f));
    ui::label(theme::small, "", {.width = CELL_W - 2.0f * 8.0f, .height = NAME_H})
        .into(f.Name_text, "Name_text")
        .at(0.0f, NAME_Y)
        .mount(cell);
    ui::label(theme::value, "", {.width = 270.0f, .height = 72.0f})
        .into(f.Warning_text, "Warning_text")
        .at(0.0f, 110.0f)
        .hidden()
        .mount(cell);
    f.Pre_scr = pre_scr;
    return f;
}

}  // namespace

void build_gacha_paform_scene(engine::Scene& scene) {
    auto& root = shell::ui_root(scene);
    auto& p = root.add<Gacha_paform_new>();
    ui::backdrop(theme::well).named("Background").mount(root);
    for (int i = 0; i < 2; ++i) {
        auto& bg = root.add_child(i ? "BackGround_img_01" : "BackGround_img_00");
        auto& img =
            image(bg, i ? Color{0.26f, 0.23f, 0.4f, 0.55f} : Color{0.21f, 0.17f, 0.33f, 0.7f}, 1400.0f, 1400.0f);
        img.picture = Load_Asset::Get_Asset_Sprite("Img/Gacha/Rays.png");
        (i ? p.BackGround_img_01 : p.BackGround_img_00) = engine::Ref<engine::Object>(&bg);
    }

    // The performance.
    auto& anime = root.add_child("Gacha_Anime_screen");
    anime.size = {1600.0f, 900.0f};
    p.Gacha_Anime_screen = engine::Ref<engine::Object>(&anime);
    auto& machine = anime.add_child("Gacha_anime_frame");
    p.Gacha_anime_frame = engine::Ref<engine::Object>(&machine);
    build_machine(machine, anime, "Gacha_Anime_NORMAL", false, p.Gacha_Anime_NORMAL);
    build_machine(machine, anime, "Gacha_Anime_SHOUGATSU", true, p.Gacha_Anime_SHOUGATSU);
    auto& device = anime.add_child("Memory_Device");
    device.scale = glm::vec3(0.5f, 0.5f, 1.0f);
    p.Memory_Device = engine::Ref<engine::Object>(&device);
    auto& dev_img = image(device, Color{1, 1, 1, 1}, 512.0f, 256.0f);
    p.Memory_Device_img = engine::Ref<engine::Image>(&dev_img);
    // The thunder strikes the memory device as it goes in, above the machine.
    emitter(anime, "Thunder_Eff", Gacha_effect_asset(GACHA_THUNDER_EFF), p.Thunder_Eff);
    if (auto* t = p.Thunder_Eff.get()) t->object().position = {400.0f, 50.0f, 0.0f};

    auto& prize = anime.add_child("Gacha_Win_frame", false);
    p.Gacha_Win_frame = engine::Ref<engine::Object>(&prize);
    ui::plate(STAGE_SIZE.x, STAGE_SIZE.y, theme::panel, 32.0f).named("Stage").at(STAGE_AT.x, STAGE_AT.y).mount(prize);
    p.Win_model_room = {.area = STAGE_ROOM, .at = {0.0f, -190.0f}};
    p.Win_picture_room = {.area = STAGE_ROOM};
    auto& win_anim = prize.add_child("Win_anim");
    win_anim.position = {p.Win_model_room.at.x, p.Win_model_room.at.y, 0.0f};
    p.Win_anim = engine::Ref<engine::Object>(&win_anim);
    auto& win_img = prize.add_child("Win_pic").add_child("Win_img");
    p.Win_img = engine::Ref<engine::Image>(&image(win_img, Color{1, 1, 1, 1}, 256.0f, 256.0f));
    ui::label(theme::title, "", {.width = 900.0f, .height = 64.0f})
        .into(p.Win_name, "Win_name")
        .at(0.0f, -300.0f)
        .hidden()
        .mount(prize);
    // The opening bursts over the capsule and then over the prize display that takes its place.
    emitter(anime, "Open_Eff", Gacha_effect_asset(GACHA_OPEN_EFF), p.Open_Eff);
    auto& pre = root.add_child("Pre_scr", false);
    p.Pre_scr = engine::Ref<engine::Object>(&pre);

    auto& fade = anime.add_child("Fade_black");
    p.Fade_black = engine::Ref<engine::Image>(&image(fade, Color{0, 0, 0, 0}, 1600.0f, 900.0f));

    ui::label(theme::small, "", {.width = 400.0f, .height = 32.0f})
        .into(p.Gacha_Eff_Debug_text, "Gacha_Eff_Debug_text")
        .anchor({0.0f, 1.0f}, {220.0f, -30.0f})
        .hidden()
        .mount(anime);
    // The skip-all button sits with the performance, so it goes when the performance does.
    ui::button("すべてスキップ", theme::quiet, {.width = 260.0f})
        .on_tap("Skip_ALL_Button", [&p] { p.Skip_ALL(); })
        .into(p.Skip_ALL_Button, "Skip_ALL_Button")
        .anchor({1.0f, 1.0f}, {-160.0f, -60.0f})
        .mount(anime);
    ui::button("スキップ", theme::quiet, {.width = 240.0f})
        .on_tap("Skip_Button", [&p] { p.Skip_Gacha_Animation(); })
        .into(p.Skip_Button, "Skip_Button")
        .anchor({1.0f, 0.0f}, {-150.0f, 70.0f})
        .mount(anime);
    ui::button("スキップ", theme::quiet, {.width = 240.0f})
        .on_tap("Skip_Open_Button", [&p] { p.Skip_Open_eff(); })
        .into(p.Skip_Open_Button, "Skip_Open_Button")
        .anchor({1.0f, 0.0f}, {-150.0f, 70.0f})
        .hidden()
        .mount(anime);
    ui::button("つぎへ", theme::primary, {.width = 240.0f})
        .on_tap("Next_Button", [&p] { p.To_Next_Gacha(); })
        .into(p.Next_Button, "Next_Button")
        .anchor({1.0f, 0.0f}, {-150.0f, 70.0f})
        .hidden()
        .mount(anime);

    // The results.
    auto& result = root.add_child("Gacha_Result_screen");
    result.size = {1600.0f, 900.0f};
    p.Gacha_Result_screen = engine::Ref<engine::Object>(&result);
    p.Win_frame_obj = [&p](engine::Object& parent) -> Gacha_win_frame& { return make_cell(parent, p.Pre_scr); };
    // The grid's places as dim empty frames under the prize cells, so that a single draw's one card stands in a
    // grid rather than alone on a bare screen.
    for (int i = 0; i < 10; ++i) {
        const auto at = Result_cell_position(i);
        ui::plate(280.0f, 360.0f, theme::well.with_alpha(0.45f), theme::radius)
            .named("Empty_frame_" + std::to_string(i))
            .at(at.x, at.y)
            .with([](engine::Object& o) {
                if (auto* g = o.get<engine::Graphic>()) g->raycast_target = false;
            })
            .mount(result);
    }
    ui::button("おわる", theme::primary, {.width = 280.0f})
        .on_tap("Result_End_Button", [&p] { p.End_Gach(); })
        .into(p.Result_End_Button, "Result_End_Button")
        .anchor({0.5f, 0.0f}, {0.0f, 70.0f})
        .hidden()
        .mount(result);
    shell::add_scene_frame(scene);
}

}  // namespace Gacha_main
