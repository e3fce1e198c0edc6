#include "battle/ui/battle_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "battle/core/battle.h"
#include "battle/ui/battle_extra_effects.h"
#include "battle/ui/battle_stage.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/menu_art.h"
#include "catalog/units/unit_catalog.h"
#include "engine/animation/model.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_marks.h"
#include "engine/world/world_shape.h"
#include "shell/app_package.h"
#include "shell/asset_lists.h"
#include "shell/bgm_control.h"
#include "shell/load_asset.h"
#include "shell/scene_frame.h"
#include "shell/se_control.h"
#include "story/tree/story_tree.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace battle_ui {

namespace {

using PH = GameManager_BATTLE::BATTLE_PHASE;
using FRAME = GAME_define::SPELL_FRAME;

engine::render::Color to_color(glm::vec4 c) {
    return {c.r, c.g, c.b, c.a};
}

// The highest a framing lifts a figure's head: just under the turn line's plate (canvas pixels, y up).
constexpr float FIELD_CEILING_Y = 450.0f - 152.0f - 8.0f;
// A cell or strip in its territory's tint: its own colour, that share of it multiplied by the tint.
constexpr float CELL_TINT_SHARE = 0.25f;
constexpr float STRIP_TINT_SHARE = 0.6f;
engine::render::Color tinted(engine::render::Color base, glm::vec4 tint, float share) {
    const engine::render::Color full = base * to_color(tint);
    auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(base.r, full.r), mix(base.g, full.g), mix(base.b, full.b), base.a};
}

engine::PictureRef sprite_at(const std::string& address) {
    auto it = Load_Asset::Address_Sprite.find(address);
    return it != Load_Asset::Address_Sprite.end() && it->second ? it->second->picture : nullptr;
}

}  // namespace

// --- Building ---

namespace {

void ensure_story_node() {
    // A scene asked for without a chosen stage (a test, or a direct scene change) plays the tree's first stage.
    if (STORY_DAT::Story_now_path && STORY_DAT::Story_tree().contains(*STORY_DAT::Story_now_path)) return;
    for (const auto& [path, node] : STORY_DAT::Story_tree())
        if (node->stage_knd != STAGE_DAT::STAGE_KND::None && path.find("TEST") == std::string::npos) {
            STORY_DAT::Story_now_path = path;
            break;
        }
    base::log::warningf("battle: no story node chosen, playing {}", STORY_DAT::Story_now_path.value_or(""));
}

constexpr const char* PARTICLE_TEXTURES[] = {"beam",  "circle", "glow", "ring",   "slash",
                                             "smoke", "spark",  "star", "streak", "wisp"};
constexpr const char* DAMAGE_WORDS[] = {"miss", "critical", "no_effect", "no_damage"};

std::vector<std::string> battle_asset_list() {
    ensure_story_node();
    const auto request = BATTLE_DATA::current_request();
    if (!request.stage) return {};
    BATTLE_DATA::Set_up(request);
    std::vector<SE_control::UnitSounds> sounds;
    for (const auto* list : {&BATTLE_DATA::F_unit_state, &BATTLE_DATA::E_unit_state})
        for (const auto& st : *list)
            if (st) sounds.push_back({.ALL_Spell_list = st->ALL_Spell_list(), .App_knd = st->App_knd});
    auto out = SE_control::Get_SE_path_BATTLE(sounds);
    // Effects of the fixed kinds and of every unit's spells, their particle pictures, the pop-up words, the buff
    // icons and the units' portraits.
    std::vector<std::vector<Spell_State::SPELL_KND>> spells;
    for (const auto* list : {&BATTLE_DATA::F_unit_state, &BATTLE_DATA::E_unit_state})
        for (const auto& st : *list)
            if (st) {
                spells.push_back(st->ALL_Spell_list());
                const auto& f = CHAR_DATA_battle::Out_Unit_base_dat(st->App_knd).file_name;
                out.push_back(base::cformat("Img/Battle/CHAR/{0}/{0}_icon.png", f));
            }
    for (auto& a : Effect_dat::Get_Effect_Path_BATTLE(spells)) out.push_back(std::move(a));
    for (const char* t : PARTICLE_TEXTURES) out.push_back(base::cformat("Effect/Texture/{0}.png", t));
    for (const char* w : DAMAGE_WORDS) out.push_back(base::cformat("Img/Battle/Damage/damage_{0}.png", w));
    out.emplace_back("Img/Battle/stage_grid_thick.png");
    for (auto k : base::enum_values<Spell_State::ELEMENT_KND>())
        if (k != Spell_State::ELEMENT_KND::None)
            out.push_back(base::cformat("Img/Etc/Element_icon/Element_icon_{0}.png", base::enum_name(k)));
    for (auto k : base::enum_values<Spell_State::TYPE_KND>())
        if (k != Spell_State::TYPE_KND::None)
            out.push_back(base::cformat("Img/Etc/Type_icon/{0}_icon.png", base::enum_name(k)));
    for (const char* ui_art :
         {"Bomb_full", "Bomb_empty", "Mark_dead", "Mark_would_die", "Speed_mark_1", "Speed_mark_2", "Speed_mark_3"})
        out.push_back(base::cformat("Img/Battle/UI/{0}.png", ui_art));
    // The bomb cut-in and the result frames' level-up effect.
    for (auto& a : Menu_art::battle_asset_addresses()) out.push_back(std::move(a));
    for (auto k : base::enum_values<Spell_State::BUFF_KND>())
        if (k != Spell_State::BUFF_KND::None)
            out.push_back(base::cformat("Img/Battle/Buff/Buff_{0}.jpg", base::enum_name(k)));
    BGM_control::Setup_BGMdat();
    for (auto k : STORY_DAT::Out_Now_STORY().bgm_knd) out.push_back(BGM_control::address(k));
    for (auto& a : Talk_main::Node_Talk_Resource(STORY_DAT::Out_Now_STORY())) out.push_back(std::move(a));
    return out;
}

}  // namespace

void register_battle_assets() {
    Load_Asset::Battle_address_list = battle_asset_list;
}

std::unique_ptr<GameManager_BATTLE> BattleStage::story_battle(BattleView* view) {
    ensure_story_node();
    return GameManager_BATTLE::from_story(view);
}

void BattleStage::adopt_battle(std::unique_ptr<GameManager_BATTLE> made) {
    battle = std::move(made);
}

void BattleStage::build_field(engine::Scene& scene) {
    auto& cam = scene.add("Battle_Camera");
    camera = engine::Ref<engine::PerspectiveCameraComponent>(&cam.add<engine::PerspectiveCameraComponent>());
    camera_obj = engine::Ref<engine::Object>(&cam);
    // The camera control's two movers ease out of each request; the pointer tracker steps before the touches.
    cam.add<Liner_01>().curve = engine::Curve::ease_out();
    cam.add<Liner_02>().curve = engine::Curve::ease_out();
    camera_control = engine::Ref<Camera_Control>(&cam.add<Camera_Control>());
    camera_control->battle = battle.get();
    camera_control->camera = camera;
    // The mover starts where the control places the camera at start-up, above the grid's middle and set back.
    camera_control->Move_XYZ = Camera_Control::start_position(battle->grid().Grid_NUM_XY);
    cam.add<MyTouches::MyTouch>();
    touch_control = engine::Ref<Touch_control_BATTLE>(&cam.add<Touch_control_BATTLE>());
    touch_control->battle = battle.get();
    touch_control->camera_control = camera_control;
    // The view's middle is the middle of what the top bar and the action panel leave of the screen. The lens is
    // narrow enough that the whole-board view spans the screen between the portrait columns, from the smallest
    // board to the largest, and a figure reads at its size from afar.
    camera->view_centre = {0.0f, -40.0f};
    camera->field_of_view = BATTLE_FIELD_OF_VIEW;

    auto& field = scene.add("Field");
    field_obj = engine::Ref<engine::Object>(&field);
    // The focus marker follows every request; it is for finding the focus while building a stage, never shown.
    auto& cube = field.add_child("Forcus_CUBE");
    cube.set_active(false);
    camera_control->Forcus_CUBE_SERI = engine::Ref<engine::Object>(&cube);
    const auto size = battle->grid().Grid_NUM_XY;
    build_scenery(scene, field);
    // The ground under the board, its near edge flush with row 0's, where the edge strips stand.
    auto& ground = field.add_child("Ground");
    const glm::vec3 mid = battle->Out_Grid_XYZ((size.x - 1) * 0.5f, (size.y - 1) * 0.5f);
    ground.position = {mid.x, -0.05f, mid.z + 0.5f};
    auto& gq = ground.add<engine::GroundQuad>();
    gq.size = {GRID_CELL_SIZE * size.x + 2.0f, GRID_CELL_SIZE * size.y + 1.0f};
    gq.color = theme::well;
    gq.outline_width = 0.4f;
    gq.outline_color = theme::outline;
    gq.sorting.order = -50;  // under every cell, whatever the depth
    build_strips(field);

    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            auto& c = field.add_child(base::cformat("Grid_{0}_{1}", x, y));
            c.position = battle->Out_Grid_XYZ(static_cast<float>(x), static_cast<float>(y));
            auto& q = c.add<engine::GroundQuad>();
            q.size = {GRID_CELL_SIZE * 0.94f, GRID_CELL_SIZE * 0.94f};
            auto& shape = c.add<engine::WorldShape>();
            shape.plane = engine::WorldShape::Plane::Ground;
            shape.size = {GRID_CELL_SIZE, GRID_CELL_SIZE};
            shape.view = engine::world::View::Perspective;
            shape.on_click = [this, x, y] { Click_Cell(x, y); };
            // A drag over a cell moves the view (the touch control reads it) and never ends in a click.
            shape.drags = true;
            auto& fq = c.add_child("Frame").add<engine::GroundQuad>();
            fq.fill = false;
            fq.outline_width = 0.35f;
            cells.push_back({engine::Ref<engine::Object>(&c),
                             engine::Ref<engine::GroundQuad>(&q),
                             engine::Ref<engine::GroundQuad>(&fq),
                             {x, y}});
        }

    for (Unit* u : battle->roster().ALL_Batlle_Unit()) units.push_back(build_unit(field, *u));
    build_effects(field);
}

namespace {

// The field's pieces are laid out in canvas pixels at the units' own scale: 100 pixels are one cell.
constexpr float UNIT_CANVAS_SCALE = GRID_CELL_SIZE;
// Narrower than a cell, so that the bars of neighbours stand apart.
constexpr glm::vec2 HP_BAR_SIZE{72.0f, 12.0f};
constexpr float ELEMENT_ICON_STEP = 35.0f;
constexpr float ELEMENT_ICON_SIZE = 30.0f;
// The buff badge: the icon's side and the frame round it, in pixels.
constexpr float BUFF_ICON_SIZE = 28.0f;
constexpr float BUFF_FRAME_BORDER = 3.0f;
// Over the head: the action text, lifted over the spell-name banner while that shows. A figure's head stands at about
// HEAD_PER_LOOK times the height of its look point.
constexpr float HEAD_PER_LOOK = 2.75f, OVER_HEAD = 0.9f, BANNER_HEIGHT = 1.4f;
constexpr float BANNER_TEXT_PX = 28.0f;
// Where the captions over a head may stand on the canvas (pixels from its centre, y up): under the turn line, or
// under the turn counter while a spell's name shows (the turn line steps aside for it), and between the portrait
// columns. A caption's scale on its object, and the pixels of its text per world unit.
constexpr float CAPTION_TOP_Y = 450.0f - 152.0f - 8.0f, CAPTION_TOP_Y_SPELL = 450.0f - 100.0f - 8.0f;
constexpr float CAPTION_HALF_WIDTH = 800.0f - 208.0f, CAPTION_BOTTOM_Y = -450.0f + 250.0f + 8.0f;
constexpr float CAPTION_SCALE = 2.8f, CAPTION_UNITS_PER_PX = 0.01f;

engine::PictureRef plain_picture() {
    return std::make_shared<engine::render::Picture>(engine::render::Picture{.texture = 0, .texture_size = {100, 100}});
}

// The HP bar, the weakness icons and the buff badge stand among the figures, drawn far to near with them: a figure in
// front hides what hangs on the one behind it rather than having it painted across itself. The badge's frame, icon
// and value stand a little nearer in turn.
template <typename T>
T& among_figures(T& piece) {
    piece.sorting.sorting_layer = "UNIT";
    piece.sorting.order = 0;
    piece.view = engine::world::View::Perspective;
    return piece;
}

template <typename T>
T& on_unit_layer(T& piece, std::int32_t order = 0) {
    piece.sorting.sorting_layer = "UI_UNIT";
    piece.sorting.order = order;
    piece.view = engine::world::View::Perspective;
    return piece;
}

// Bold with a dark outline, to read over the sky as well as over the board.
engine::render::TextStyle outlined(theme::TextRole role) {
    auto style = theme::style(role);
    style.bold = true;
    style.outline_width = 3.0f;
    style.outline_color = theme::outline;
    return style;
}

// Scales a sprite's object so that its picture is `pixels` wide on the unit canvas; `scaled` when its parent
// already carries the canvas's scale.
void fit_sprite(engine::SpriteRenderer& sp, float pixels, bool scaled) {
    const glm::vec2 ls = sp.local_size();
    const float side = ls.x > 0.0f ? ls.x : 1.0f;
    sp.object().scale = glm::vec3(pixels / 100.0f * (scaled ? 1.0f : UNIT_CANVAS_SCALE) / side);
}

}  // namespace

BattleStage::UnitView BattleStage::build_unit(engine::Object& field, Unit& u) {
    UnitView v;
    v.unit = &u;
    auto& o = field.add_child(u.object_name());
    v.obj = engine::Ref<engine::Object>(&o);
    const float s = UNIT_MODEL_SCALE * CHAR_DATA_battle::Out_Unit_base_dat(u.char_app_knd()).img_scale;
    auto& body = o.add_child("Body");
    body.scale = {u.Enemy_flag() ? -s : s, s, s};
    v.body = engine::Ref<engine::Object>(&body);
    v.loader = std::make_unique<Loading_Model_T>();
    try {
        v.loader->Set_Battle_Unit(u.char_app_knd(), 1.0f, body, "UNIT");
    } catch (const std::exception& e) {
        // Without its model the unit keeps the stand-in figure; the battle goes on.
        base::log::errorf("battle: no model for {0}: {1}", u.object_name(), e.what());
        v.loader.reset();
    }
    // A stand-in figure until the model arrives.
    auto& stand = o.add_child("Stand_in");
    stand.position = {0, 2.2f, 0};
    stand.scale = {3.0f, 4.4f, 1.0f};
    auto& sp = stand.add<engine::SpriteRenderer>(plain_picture());
    sp.color = u.Enemy_flag() ? theme::coral : theme::sky;
    sp.sorting.sorting_layer = "UNIT";
    sp.view = engine::world::View::Perspective;
    v.stand_in = engine::Ref<engine::Object>(&stand);

    // The HP bar at the feet, a little in front of the unit: the current maximum in grey, then the lagging back
    // slider, then the front slider in the side's colour, each over the one before.
    auto& status = o.add_child("Status_Canvas");
    status.position = {0, -0.6f, -1.4f};
    status.scale = {UNIT_CANVAS_SCALE, UNIT_CANVAS_SCALE, 1.0f};
    v.Status_Canvas = engine::Ref<engine::Object>(&status);
    auto slider = [&status](const char* name, engine::render::Color fill, bool first) {
        auto& bar = among_figures(status.add_child(name).add<engine::WorldBar>());
        bar.size = HP_BAR_SIZE;
        bar.fill_color = fill;
        if (!first) {
            bar.back_color = {0, 0, 0, 0};
            bar.outline_width = 0.0f;
        }
        return engine::Ref<engine::WorldBar>(&bar);
    };
    v.MAX_slider = slider("MAX_slider", theme::muted, true);
    v.Back_slider = slider("Back_slider", theme::coral, false);
    v.Front_slider = slider("Front_slider", u.Enemy_flag() ? theme::coral : theme::jade, false);

    // Weakness icons stand in a row over the bar; each is a copy of the hidden template.
    auto& element_base = status.add_child("Element_base");
    element_base.position = {0.0f, 0.32f, 0.0f};
    v.Element_base = engine::Ref<engine::Object>(&element_base);
    auto& element_frame = element_base.add_child("Element_frame_obj", false);
    auto& element_img = element_frame.add_child("element_img");
    element_img.add<engine::SpriteRenderer>().face_camera = true;
    among_figures(*element_img.get<engine::SpriteRenderer>());
    v.Element_frame_obj = engine::Ref<engine::Object>(&element_frame);

    // The buff badge beside the unit at its waist, on the left of its own cell where neither the unit behind nor
    // the neighbours stand: the frame behind the icon and the value on the frame's lower corner.
    auto& buff = o.add_child("buff_icon");
    buff.position = {-1.8f, 2.2f, -0.6f};
    auto& frame = buff.add_child("buff_frame");
    auto& fr = among_figures(frame.add<engine::SpriteRenderer>(plain_picture()));
    fr.face_camera = true;
    fit_sprite(fr, BUFF_ICON_SIZE + 2.0f * BUFF_FRAME_BORDER, false);
    v.buff_frame = engine::Ref<engine::SpriteRenderer>(&fr);
    auto& icon = buff.add_child("Buff_img");
    icon.position.z = -0.02f;
    auto& bs = among_figures(icon.add<engine::SpriteRenderer>());
    bs.face_camera = true;
    v.buff_icon = engine::Ref<engine::SpriteRenderer>(&bs);
    auto& val = buff.add_child("buff_val_obj");
    const float corner = (BUFF_ICON_SIZE * 0.5f + BUFF_FRAME_BORDER) * UNIT_CANVAS_SCALE / 100.0f;
    val.position = {corner * 0.9f, -corner * 0.75f, -0.05f};
    val.scale = glm::vec3(3.6f);
    auto& vt = among_figures(val.add<engine::WorldText>("", outlined(theme::body)));
    vt.color = theme::text;
    v.buff_val_obj = engine::Ref<engine::WorldText>(&vt);
    buff.set_active(false);

    // Over the head: the spell's name on its banner, and under it the action text.
    v.text_y = HEAD_PER_LOOK * u.look_stand().y * s + OVER_HEAD;
    auto& banner = o.add_child("Spell_Name_frame", false);
    banner.position = {0, v.text_y, 0};
    banner.scale = glm::vec3(2.8f);
    auto& plate = on_unit_layer(banner.add<engine::WorldBar>());
    plate.size = {200.0f, 44.0f};
    plate.fill_color = theme::panel;
    plate.back_color = theme::outline;
    auto& name =
        on_unit_layer(banner.add_child("Spell_Name_text").add<engine::WorldText>("", theme::style(theme::body)), 1);
    name.color = theme::amber;
    v.Spell_Name_frame = engine::Ref<engine::Object>(&banner);
    v.Spell_Name_text = engine::Ref<engine::WorldText>(&name);
    auto& caption = o.add_child("Action_text");
    caption.position = {0, v.text_y, 0};
    caption.scale = {2.8f, 2.8f, 1.0f};
    auto& t = on_unit_layer(caption.add<engine::WorldText>("", outlined(theme::body)));
    t.color = theme::text;
    v.Action_text = engine::Ref<engine::WorldText>(&t);

    // Both lines hang on the unit: their points are offsets from where it stood when they were set.
    auto line = [&o](const char* line_name) {
        auto& ls = on_unit_layer(o.add_child(line_name).add<engine::LineStrip>());
        ls.width = 0.25f;
        ls.visible = false;
        return engine::Ref<engine::LineStrip>(&ls);
    };
    v.Move_Line = line("Move_Line");
    v.Attack_Line = line("Attack_Line");
    return v;
}

// What stands behind the board: the background root with a dark box as large as the screen and the stage's
// backdrop over it, under everything of the field; and a catcher on the ground plane so that a drag anywhere off
// the board still moves the view.
void BattleStage::build_scenery(engine::Scene& scene, engine::Object& field) {
    auto& back = scene.add("BackGround");
    back.size = {1600.0f, 900.0f};
    back.add<engine::Canvas>("Default", -1000);
    BackGround_base = engine::Ref<engine::Object>(&back);
    auto& control = back.add<BackGround_control>();
    // Behind the field: it takes no taps, so they reach the cells and the ground.
    auto& box = ui::backdrop().named("Back_ground_box").mount(back);
    if (auto* skin = box.get<ui::PanelSkin>()) skin->raycast_target = false;
    control.Back_ground_box = engine::Ref<engine::Object>(&box);
    Set_BackGround();

    auto& catcher = field.add_child("Field_drag");
    catcher.position = {0, -0.3f, 40};
    auto& cs = catcher.add<engine::WorldShape>();
    cs.plane = engine::WorldShape::Plane::Ground;
    cs.size = {300.0f, 160.0f};
    cs.view = engine::world::View::Perspective;
    cs.drags = true;
}

// The stage's backdrop, in place of the one shown before; it waits hidden until the opening shows it.
void BattleStage::Set_BackGround() {
    if (!BackGround_base) return;
    if (Book_3d_obj) Book_3d_obj->destroy();
    auto& obj = ui::picture(nullptr, 1600.0f, 900.0f).named("Book_3d_obj").hidden().mount(*BackGround_base);
    obj.position = glm::vec3(0.0f);
    Book_3d_obj = engine::Ref<engine::Object>(&obj);
    auto* img = obj.get<engine::Image>();
    if (!img) return;
    img->preserve_aspect = false;
    img->raycast_target = false;
    const std::string address = STAGE_DAT::background_address(battle->stage().back_ground_knd);
    if (!Load_Asset::store()) return;
    if (auto request =
            Load_Asset::Load_AddressAssets(Load_Asset::full_address(address), Load_Asset::AssetType::Picture))
        request->then([pic = engine::Ref<engine::Image>(img)](const engine::assets::Request& r) {
            if (r.succeeded() && pic) pic->picture = std::make_shared<engine::render::Picture>(r.picture());
        });
}

void BattleStage::open_stage() {
    if (Stage_title) Stage_title->set_active(false);
    stage_opened_ = true;
}

void BattleStage::show_backdrop_when_loaded() {
    // Shown from the opening on, as soon as its picture has come.
    if (!stage_opened_ || !Book_3d_obj || Book_3d_obj->active_self()) return;
    if (auto* img = Book_3d_obj->get<engine::Image>(); img && img->picture) {
        Book_3d_obj->set_active(true);
        // The backdrop covers the whole screen: the dark box under it need not be painted as well.
        if (auto* box = BackGround_base ? BackGround_base->find("Back_ground_box") : nullptr)
            if (auto* skin = box->get<ui::PanelSkin>()) skin->visible = false;
    }
}

void BackGround_control::update() {
    if (Back_ground_box)
        Back_ground_box->size = {static_cast<float>(engine::platform::CANVAS_WIDTH),
                                 static_cast<float>(engine::platform::CANVAS_HEIGHT)};
}

// --- The end of the battle ---

void BattleStage::open_result(GameManager_BATTLE& b) {
    result_shown = true;
    show_action_panel(false);
    if (Action_Button_Base::Charge_window) Action_Button_Base::Charge_window->set_active(false);
    if (Menu_Window) Menu_Window->set_active(false);
    Action_Button_Base::Menu_Active_flag = false;
    if (!result) return;
    result->battle = &b;
    result->LVup_asset = effect_asset(battle_fx::level_up_path());
    result->Setup();
}

// --- Per frame and per tick ---

void BattleStage::fixed_update() {
    if (!battle || SceneChanger::Load_failed_flag) return;
    if (battle->finished() && result_shown) return;
    battle->step();
    if (effects) effects->tick();
}

void BattleStage::update() {
    if (!battle || SceneChanger::Load_failed_flag) return;
    battle->frame(engine::time::delta());
    engine::time::scale(BATTLE_DATA::Time_scale);
    for (auto& v : units)
        if (v.loader) v.loader->Loading_Calc();
    sync_rate();
    show_backdrop_when_loaded();
    sync_cells();
    sync_units();
    sync_hud();
    sync_effects();
}

void BattleStage::late_update() {
    if (!battle || SceneChanger::Load_failed_flag) return;
    for (auto& v : units)
        if (v.obj && v.unit) keep_captions_in_view(v);
}

void BattleStage::build_strips(engine::Object& field) {
    auto picture = sprite_at("Img/Battle/stage_grid_thick.png");
    if (!picture)
        picture = std::make_shared<engine::render::Picture>(
            engine::render::Picture{.texture = 0, .texture_size = {100, 100}});
    for (const auto& strip : battle->grid().Thick_grid_dat) {
        const std::int32_t x = strip.Grid_XY.x;
        auto& o = field.add_child(base::cformat("THICK_GRID_{0:D2}", x));
        const glm::vec3 at = battle->Out_Grid_XYZ(static_cast<float>(x), 0.0f);
        o.position = {at.x, THICK_GRID_REST_Y + strip.height, at.z - GRID_CELL_SIZE * 0.5f};
        auto& sp = o.add<engine::SpriteRenderer>(picture);
        // As wide as a cell and a fifth of its height, whatever the picture's own size.
        const glm::vec2 ls = sp.local_size();
        o.scale = {GRID_CELL_SIZE / ls.x, GRID_CELL_SIZE * THICK_GRID_SCALE_Y / ls.y, 1.0f};
        sp.sorting.order = -49;
        sp.view = engine::world::View::Perspective;
        o.set_active(strip.shown);
        strips.push_back({engine::Ref<engine::Object>(&o), engine::Ref<engine::SpriteRenderer>(&sp), x});
    }
}

void BattleStage::sync_cells() {
    auto& grid = battle->grid();
    for (auto& c : cells) {
        const auto* g = grid.Get_Grid_dat(c.xy);
        if (!c.obj || !g) continue;
        c.obj->set_active(g->shown);
        c.obj->position.y = g->height;
        if (!c.quad || !c.frame) continue;
        const bool dark = (c.xy.x + c.xy.y) % 2;
        engine::render::Color base =
            tinted(dark ? engine::render::Color::rgb(0xb8b0d4) : engine::render::Color::rgb(0xd6d0e8), g->colour,
                   CELL_TINT_SHARE);
        if (g->FILL_GRID.shown) base = to_color(g->FILL_GRID.colour);
        c.quad->color = base;
        c.quad->outline_width = g->RING_GRID.shown ? 0.35f : 0.0f;
        c.quad->outline_color = to_color(g->RING_GRID.colour);
        c.frame->visible = g->FRAME_GRID.shown;
        c.frame->outline_color = to_color(g->FRAME_GRID.colour);
        c.frame->size = GRID_CELL_SIZE * 0.94f * g->FRAME_GRID.scale;
    }
    for (auto& s : strips) {
        const auto& strip = grid.Thick_grid_dat.at(static_cast<std::size_t>(s.column));
        if (!s.obj || !s.sprite) continue;
        s.obj->set_active(strip.shown);
        s.obj->position.y = THICK_GRID_REST_Y + strip.height;
        s.sprite->color = tinted(theme::muted, strip.colour, STRIP_TINT_SHARE);
    }
}

void BattleStage::sync_units() {
    for (auto& v : units) {
        if (!v.obj || !v.unit) continue;
        Unit& u = *v.unit;
        v.obj->set_active(u.shown);
        // Where it stands, shaken by a hit and tilted while it appears; the model alone slides away on an escape.
        v.obj->position = u.Unit_XYZ + u.Damage_base_XYZ;
        v.obj->rotation.x = u.Unit_rotation_x;
        if (v.body) v.body->position.x = u.Escape_X;
        if (!v.Unit_Anim && v.loader && v.loader->Anim_obj) v.Unit_Anim = v.loader->Anim_obj;
        if (v.stand_in) v.stand_in->set_active(!v.Unit_Anim);
        if (v.Unit_Anim) {
            // The model's origin stands a little above its feet; the feet go on the cell.
            v.Unit_Anim->position = {0.0f, 0.35f, 0.0f};
            if (auto* m = v.Unit_Anim->get<engine::animation::Model>()) {
                m->set_int("MOTION_STATE", u.MOTION_STATE);
                m->color({1, 1, 1, u.tint_alpha});
            }
        }
        // The result window covers the field: what hangs on the units goes with it.
        if (v.Status_Canvas) v.Status_Canvas->set_active(u.survive_flag() && !result_shown);
        if (v.Front_slider && v.Back_slider && v.MAX_slider) {
            v.Front_slider->fill_amount = u.Front_slider;
            v.Back_slider->fill_amount = u.Back_slider;
            // Red for lost HP and yellow for healed HP, lightened to read over either side's colour.
            const engine::render::Color back = to_color(u.Back_slider_col);
            v.Back_slider->fill_color = {0.5f + 0.5f * back.r, 0.5f + 0.5f * back.g, 0.5f + 0.5f * back.b, 1.0f};
            v.MAX_slider->fill_amount = u.MAX_slider;
        }
        sync_marks(v);
        if (v.Spell_Name_frame && v.Spell_Name_text) {
            // The banner opens sideways over its first fifth of a second.
            const bool shown = u.Spell_Name_shown && !result_shown;
            v.Spell_Name_frame->set_active(shown);
            v.Spell_Name_frame->scale.x = 2.8f * std::min(1.0f, 5.0f * u.Spell_Name_cnt);
            if (v.Spell_Name_text->text() != u.Spell_Name_text) {
                v.Spell_Name_text->text(u.Spell_Name_text);
                // The plate as wide as the name, with a margin.
                if (auto* plate = v.Spell_Name_frame->get<engine::WorldBar>())
                    plate->size.x = BANNER_TEXT_PX * static_cast<float>(base::utf8_length(u.Spell_Name_text)) + 40.0f;
            }
        }
        if (v.Action_text) {
            v.Action_text->visible = u.Action_text_shown && !u.Action_text.empty() && !result_shown;
            v.Action_text->text(u.Action_text);
            v.Action_text->object().scale = glm::vec3(CAPTION_SCALE * u.Action_text_scale);
        }
        sync_lines(v);
    }
}

namespace {

// A rectangle on the canvas, pixels from its centre, y up.
struct CanvasBox {
    glm::vec2 lo{0.0f}, hi{0.0f};
    CanvasBox moved(glm::vec2 d) const { return {lo + d, hi + d}; }
    bool meets(const CanvasBox& o, float gap) const {
        return lo.x < o.hi.x + gap && o.lo.x < hi.x + gap && lo.y < o.hi.y + gap && o.lo.y < hi.y + gap;
    }
    bool inside(const CanvasBox& o) const {
        return lo.x >= o.lo.x && hi.x <= o.hi.x && lo.y >= o.lo.y && hi.y <= o.hi.y;
    }
};

// The least room between a caption and the phase banner (the face's box is the head's whole picture, margin
// enough), and the room a caption is given when it is moved clear of either (a little more, so that it does not
// flicker between two places).
constexpr float CAPTION_GAP = 8.0f, CAPTION_SET_GAP = 12.0f;
// The least room between a caption and its unit's face: its outline and the face's drawn edge.
constexpr float FACE_GAP = 4.0f;
// The smaller shares of their size the captions may be drawn at, in the order tried, while their text stays at least
// this many pixels high.
constexpr std::array CAPTION_SHRINKS{0.8f, 0.65f, 0.5f, 0.4f};
constexpr float CAPTION_LEAST_PX = 28.0f;
// A figure without a head of its own (a ghost, a robot) wears its face in the upper part of its body.
constexpr float FACE_SHARE = 0.7f;

// The least room between a damage number and an HP bar or a face on the canvas; the step between the places a
// pop-up may be moved to, and how many steps it may go across, up and down.
constexpr float NUMBER_GAP = 6.0f, POP_STEP_PX = 16.0f;
constexpr int POP_STEPS_ACROSS = 40, POP_STEPS_UP = 30, POP_STEPS_DOWN = 12;
// The room kept round a face, which sways a little as the figure breathes.
constexpr float FACE_ROOM = 12.0f;

// The lens the field is seen through this frame.
engine::render::PerspectiveCamera lens_of(const engine::PerspectiveCameraComponent& camera, const engine::Object& at) {
    engine::render::PerspectiveCamera lens;
    lens.position = at.position;
    lens.pitch = camera.pitch;
    lens.field_of_view = camera.field_of_view;
    lens.centre = camera.view_centre;
    return lens;
}

// Where the unit's face is drawn: its head as the model poses it, or the upper part of a figure that has none.
std::optional<CanvasBox> face_on_canvas(const BattleStage::UnitView& v, const engine::render::PerspectiveCamera& lens) {
    auto* m = v.Unit_Anim ? v.Unit_Anim->get<engine::animation::Model>() : nullptr;
    if (!m || !m->model() || !v.Unit_Anim->active_in_hierarchy()) return std::nullopt;
    std::optional<engine::render::Rect> r;
    if (const int head = m->model()->drawable("head"); head >= 0) r = m->part_bounds(head);
    if (!r) {
        r = m->bounds();
        if (r) r->min.y = r->max.y - FACE_SHARE * (r->max.y - r->min.y);
    }
    if (!r) return std::nullopt;
    const glm::mat4 to_world = v.Unit_Anim->world_matrix();
    std::optional<CanvasBox> out;
    for (const glm::vec2 c : {r->min, r->max, glm::vec2{r->min.x, r->max.y}, glm::vec2{r->max.x, r->min.y}}) {
        const auto at = lens.project(glm::vec3(to_world * glm::vec4(c, 0.0f, 1.0f)));
        if (!at.in_front) return std::nullopt;
        if (!out) out = CanvasBox{at.canvas, at.canvas};
        out->lo = glm::min(out->lo, at.canvas);
        out->hi = glm::max(out->hi, at.canvas);
    }
    return out;
}

}  // namespace

std::pair<glm::vec2, glm::vec2> extent_on_canvas(const engine::Object& piece) {
    const glm::mat4 m = piece.world_matrix();
    const glm::vec2 lo = -piece.pivot * piece.size, hi = (glm::vec2(1.0f) - piece.pivot) * piece.size;
    glm::vec2 least{m * glm::vec4(lo, 0.0f, 1.0f)}, most = least;
    for (const glm::vec2 c : {hi, glm::vec2{lo.x, hi.y}, glm::vec2{hi.x, lo.y}}) {
        const glm::vec2 q{m * glm::vec4(c, 0.0f, 1.0f)};
        least = glm::min(least, q);
        most = glm::max(most, q);
    }
    return {least, most};
}

bool BattleStage::covers_a_face(const engine::Object& piece) const {
    if (!camera || !camera_obj) return false;
    const auto [lo, hi] = extent_on_canvas(piece);
    const CanvasBox box{lo, hi};
    const engine::render::PerspectiveCamera lens = lens_of(*camera, *camera_obj);
    for (const UnitView& v : units)
        if (v.obj && v.obj->active_in_hierarchy())
            if (const auto f = face_on_canvas(v, lens); f && box.meets(*f, 0.0f)) return true;
    return false;
}

void BattleStage::keep_captions_in_view(UnitView& v) {
    if (!v.obj || !v.unit || !v.Spell_Name_frame || !v.Action_text || !camera || !camera_obj) return;
    const Unit& u = *v.unit;
    const bool banner = u.Spell_Name_shown, caption = v.Action_text->visible;
    const float lift = banner ? BANNER_HEIGHT : 0.0f;
    // Where the captions move from their place over the head: across and up the view, at the head's depth, so that
    // they are drawn where they are placed and at the size they were placed at.
    glm::vec3 move{0.0f};
    float k = 1.0f;
    if (banner || caption) {
        const engine::render::PerspectiveCamera lens = lens_of(*camera, *camera_obj);
        const auto at = lens.project(v.obj->position + glm::vec3(0.0f, v.text_y, 0.0f));
        if (at.in_front) {
            const float per_unit = lens.scale_at(at.depth);
            const float up = per_unit * std::cos(lens.pitch * 3.14159265f / 180.0f);
            // The room the captions have: under the top bar, between the portrait columns, over the action panel;
            // the phase banner's band is kept clear while it shows.
            const float half_width = std::min(CAPTION_HALF_WIDTH, Unit_Button_Base::column_inner_edge() - CAPTION_GAP);
            const CanvasBox room{{-half_width, CAPTION_BOTTOM_Y},
                                 {half_width, banner ? CAPTION_TOP_Y_SPELL : CAPTION_TOP_Y}};
            std::optional<CanvasBox> band;
            if (Phase_banner && Phase_banner->active_in_hierarchy())
                band = CanvasBox{glm::vec2(Phase_banner->position) - 0.5f * Phase_banner->size,
                                 glm::vec2(Phase_banner->position) + 0.5f * Phase_banner->size};
            // All of its band, also while it opens and closes.
            if (band && phase_banner)
                band->lo.x = -0.5f * phase_banner->phase_img_size.x, band->hi.x = 0.5f * phase_banner->phase_img_size.x;
            const auto face = face_on_canvas(v, lens);
            // The other figures' faces in view are kept clear too where there is room for it.
            std::vector<CanvasBox> others;
            for (const UnitView& o : units)
                if (&o != &v && o.obj && o.obj->active_in_hierarchy())
                    if (const auto f = face_on_canvas(o, lens)) others.push_back(*f);
            const auto clear = [&](const CanvasBox& b, bool of_all) {
                if (!b.inside(room) || (face && b.meets(*face, FACE_GAP)) || (band && b.meets(*band, CAPTION_GAP)))
                    return false;
                return !of_all ||
                       std::none_of(others.begin(), others.end(), [&](const CanvasBox& f) { return b.meets(f, 0.0f); });
            };
            struct Placed {
                glm::vec2 d{0.0f};
                bool clear = false;
            };
            // Where the captions may stand, drawn at a share of their size.
            const auto place = [&](float share, bool under_chin) -> Placed {
                // The captions over the head as one block on the canvas: the name's plate, and the action text
                // over it.
                const float px = CAPTION_SCALE * CAPTION_UNITS_PER_PX * per_unit * share;
                const auto chars = [](const std::string& t) { return static_cast<float>(base::utf8_length(t)); };
                float half_w = 0.0f, below = 0.0f, above = 0.0f;
                if (banner) {
                    half_w = 0.5f * (BANNER_TEXT_PX * chars(u.Spell_Name_text) + 40.0f) * px;
                    below = above = 0.5f * 44.0f * px;
                }
                if (caption) {
                    half_w = std::max(half_w, 0.5f * BANNER_TEXT_PX * chars(v.Action_text->text()) * px);
                    if (!banner) below = 0.5f * BANNER_TEXT_PX * px;
                    above = lift * share * up + 0.5f * BANNER_TEXT_PX * px;
                }
                const CanvasBox block{{at.canvas.x - half_w, at.canvas.y - below},
                                      {at.canvas.x + half_w, at.canvas.y + above}};
                // Slides a block sideways into the room, when it is narrow enough to fit.
                const auto in_room_x = [&](glm::vec2 d) {
                    const CanvasBox b = block.moved(d);
                    if (b.hi.x > room.hi.x)
                        d.x += room.hi.x - b.hi.x;
                    else if (b.lo.x < room.lo.x)
                        d.x += room.lo.x - b.lo.x;
                    return d;
                };
                // Where the block may go, in order: over the head as drawn, where it stands unless hair that rises
                // higher than most lifts it, or brought down under the top of the room onto the crown; under the
                // phase banner while that shows; beside the face, on the side toward the middle of the screen first,
                // level with it as far as the room allows; under the chin. The first that is clear of the face, the
                // banner and the room's edges is taken; of the places beside the face, one clear of the other faces
                // in view before one that is not.
                struct Try {
                    glm::vec2 d;
                    bool beside = false;
                };
                const float under_top = std::min(0.0f, room.hi.y - block.hi.y);
                std::vector<Try> tries{
                    {in_room_x(
                        {0.0f, face ? std::max(under_top, face->hi.y + CAPTION_SET_GAP - block.lo.y) : under_top})},
                    {in_room_x({0.0f, under_top})}};
                if (band) tries.push_back({in_room_x({0.0f, band->lo.y - CAPTION_SET_GAP - block.hi.y})});
                if (face) {
                    const float right = face->hi.x + CAPTION_SET_GAP - block.lo.x;
                    const float left = face->lo.x - CAPTION_SET_GAP - block.hi.x;
                    const bool face_left = face->lo.x + face->hi.x < 0.0f;
                    for (const float dx : face_left ? std::array{right, left} : std::array{left, right}) {
                        float dy = 0.5f * (face->lo.y + face->hi.y) - 0.5f * (block.lo.y + block.hi.y);
                        const CanvasBox b = block.moved({dx, dy});
                        if (b.hi.y > room.hi.y) dy += room.hi.y - b.hi.y;
                        if (b.lo.y < room.lo.y) dy += room.lo.y - b.lo.y;
                        if (band && block.moved({dx, dy}).meets(*band, CAPTION_GAP))
                            dy = band->lo.y - CAPTION_SET_GAP - block.hi.y;
                        tries.push_back({{dx, dy}, true});
                    }
                    const float mid_x = 0.5f * (face->lo.x + face->hi.x) - at.canvas.x;
                    if (under_chin) tries.push_back({in_room_x({mid_x, face->lo.y - CAPTION_SET_GAP - block.hi.y})});
                }
                for (const bool picky : {true, false})
                    for (const Try& t : tries)
                        if (clear(block.moved(t.d), picky && t.beside)) return {t.d, true};
                // Nothing clear: the block stays over the head, brought down under the top of the room.
                return {tries[1].d, false};
            };
            // A close-up so near that no place is clear draws the captions smaller, as long as their text stays
            // as large as the game's texts read. Under the chin, across the figure's chest and arms, is the last
            // place, and never while the phase banner shows.
            const auto place_shrunk = [&](bool under_chin) {
                float share_used = 1.0f;
                Placed placed = place(1.0f, under_chin);
                for (const float share : CAPTION_SHRINKS) {
                    if (placed.clear ||
                        BANNER_TEXT_PX * CAPTION_SCALE * CAPTION_UNITS_PER_PX * per_unit * share < CAPTION_LEAST_PX)
                        break;
                    if (Placed smaller = place(share, under_chin); smaller.clear) placed = smaller, share_used = share;
                }
                return std::pair{placed, share_used};
            };
            auto [p, share_used] = place_shrunk(false);
            if (!p.clear && !band) std::tie(p, share_used) = place_shrunk(true);
            k = share_used;
            // With no room clear of the phase banner, the captions wait for it to go.
            if (!p.clear && band) {
                v.Spell_Name_frame->set_active(false);
                v.Action_text->visible = false;
            }
            move = glm::vec3(p.d.x / per_unit, 0.0f, 0.0f) + lens.up() * (p.d.y / per_unit);
        }
    }
    v.Spell_Name_frame->position = glm::vec3(0.0f, v.text_y, 0.0f) + move;
    v.Spell_Name_frame->scale.x *= k;
    v.Spell_Name_frame->scale.y = v.Spell_Name_frame->scale.z = CAPTION_SCALE * k;
    v.Action_text->object().position = glm::vec3(0.0f, v.text_y + lift * k, 0.0f) + move;
    v.Action_text->object().scale *= k;
}

void BattleStage::sync_lines(UnitView& v) {
    const Unit& u = *v.unit;
    auto draw = [this](engine::LineStrip* ls, const Unit::Line_draw& line) {
        if (!ls) return;
        ls->visible = line.shown && line.points.size() >= 2 && !result_shown;
        if (!ls->visible) return;
        ls->points.clear();
        // Just over the cells, so that the board never covers them.
        for (const glm::vec3& p : line.points) ls->points.push_back({p.x, 0.1f, p.z});
        ls->color = to_color(line.colour);
    };
    draw(v.Move_Line.get(), u.Move_Line);
    draw(v.Attack_Line.get(), u.Attack_Line);
}

float BattleStage::Element_icon_x(std::int32_t i, std::int32_t n) {
    // The first of n at -35n/2, whole pixels toward zero; each next one 35 further right.
    return static_cast<float>(-static_cast<std::int32_t>(ELEMENT_ICON_STEP) * n / 2) +
           ELEMENT_ICON_STEP * static_cast<float>(i);
}

// The unit's weaknesses over its bar, 35 canvas pixels apart, and the buff its portrait shows.
void BattleStage::sync_marks(UnitView& v) {
    Unit& u = *v.unit;
    if (v.Element_base && v.Element_frame_obj && v.weak_count != u.weaknesses.size()) {
        for (auto& o : v.Element_frame_list)
            if (o) o->destroy();
        v.Element_frame_list.clear();
        const auto n = static_cast<std::int32_t>(std::min<std::size_t>(u.weaknesses.size(), 4));
        for (std::int32_t i = 0; i < n; ++i) {
            auto& o = v.Element_frame_obj->clone(*v.Element_base);
            o.name = base::cformat("Element_frame_{0}", i);
            o.position = {Element_icon_x(i, n) / 100.0f, 0.0f, 0.0f};
            o.set_active(true);
            if (auto* img = o.find_descendant("element_img"))
                if (auto* sp = img->get<engine::SpriteRenderer>()) {
                    sp->picture =
                        sprite_at(base::cformat("Img/Etc/Element_icon/Element_icon_{0}.png",
                                                base::enum_name(u.weaknesses.at(static_cast<std::size_t>(i)))));
                    fit_sprite(*sp, ELEMENT_ICON_SIZE, true);
                }
            v.Element_frame_list.emplace_back(&o);
        }
        v.weak_count = u.weaknesses.size();
    }
    if (v.buff_icon) {
        // The portrait's buff in turn, as it shows it: picture, pulse, frame colour and value.
        const Unit_Button* b = Unit_Button_Base::Get_Unit_Button(u);
        engine::PictureRef pic;
        const bool buffed = b && !b->buff_icon_list.empty();
        if (buffed && b->Buff_icon) {
            pic = b->Buff_icon->picture;
            v.buff_icon->color.a = b->Buff_icon->color.a;
            if (v.buff_frame && b->Buff_frame) v.buff_frame->color = b->Buff_frame->color;
            if (v.buff_val_obj && b->Buff_val_obj) {
                v.buff_val_obj->text(b->Buff_val_obj->text());
                if (b->Buff_frame) v.buff_val_obj->color = b->Buff_frame->color;
            }
        }
        if (pic != v.buff_icon->picture) {
            v.buff_icon->picture = pic;
            if (pic) fit_sprite(*v.buff_icon, BUFF_ICON_SIZE, false);
        }
        v.buff_icon->object().parent()->set_active(buffed && u.survive_flag() && !result_shown);
    }
}

// --- BattleView ---

void BattleStage::player_choice(GameManager_BATTLE& b, Unit& u) {
    // The panel shows itself at the phase machine's request; nothing to do on each tick of the choice.
    (void)b;
    (void)u;
}

void BattleStage::camera_angle(float degrees, float seconds) {
    if (camera_control) camera_control->Set_Camera_Angle(degrees, seconds);
}

void BattleStage::camera_point(glm::vec3 point, float seconds, float range, bool limits) {
    if (camera_control) camera_control->Forcus_XYZ_range(point, seconds, range, limits);
}

void BattleStage::camera_point_cells(glm::vec3 point, float seconds, std::int32_t n, bool limits) {
    if (camera_control) camera_control->Forcus_XYZ_gridNum(point, seconds, n, limits);
}

void BattleStage::camera_cell(float x, float y, float seconds, std::int32_t n) {
    if (camera_control) camera_control->Forcus_Grid_gridNum({x, y}, seconds, n, glm::vec3(0.0f));
}

void BattleStage::camera_whole_grid(float seconds) {
    if (camera_control) camera_control->Set_View_ALL_Grid(seconds);
}

void BattleStage::camera_two_cells(glm::ivec2 a, glm::ivec2 b, float seconds) {
    if (camera_control) camera_control->Set_Camera_Multi_Grid({a, b}, seconds);
}

void BattleStage::camera_unit(const Unit& unit, float seconds, std::int32_t framed, std::int32_t reach) {
    BattleView::camera_unit(unit, seconds, framed, reach);
    if (!camera_control || !battle) return;
    // The rows toward the viewer are drawn lowest: the framing of a unit about its look point would leave its own
    // cell's foot, or on a small board the cells it may walk from the far row, under the action panel. The view
    // comes nearer until the nearest of those rows stands over the panel, as long as the head stays under the turn
    // line.
    const glm::ivec2 at = unit.Grid_XY;
    const float near_row = static_cast<float>(std::max(0, at.y - std::max(0, reach)));
    const glm::vec3 low =
        battle->Out_Grid_XYZ(static_cast<float>(at.x), near_row) - glm::vec3(0.0f, 0.0f, GRID_CELL_SIZE / 2.0f);
    const float tall = UNIT_MODEL_SCALE * CHAR_DATA_battle::Out_Unit_base_dat(unit.char_app_knd()).img_scale;
    const glm::vec3 head = unit.Unit_XYZ + glm::vec3(0.0f, tall, 0.0f);
    const float panel_top = -450.0f + (panel ? panel->button_size_y : 0.0f) + 8.0f;
    camera_control->Lift_Into_View(low, head, panel_top, FIELD_CEILING_Y, seconds);
}

bool BattleStage::music_playing() const {
    return BGM_control::Cheack_Play_BGM();
}

void BattleStage::start_music(std::int32_t bgm_knd) {
    if (const auto knd = base::enum_from_int<BGM_control::BGM_KND>(bgm_knd)) BGM_control::Start_BGM(*knd);
}

void BattleStage::stop_music() {
    BGM_control::Stop_BGM();
}

void BattleStage::play_sound(std::int32_t se_knd, float volume, float pitch) {
    if (const auto knd = base::enum_from_int<SE_control::SE_KND>(se_knd)) SE_control::Start_SE(*knd, volume, pitch);
}

void BattleStage::damage_number(std::int32_t value, glm::vec3 point, std::int32_t unit_index, float regist,
                                bool max_hp) {
    if (!effects) return;
    if (auto* pop = effects->Set_Damage_EFF(value, point, unit_index, regist, max_hp)) keep_pop_clear(*pop, unit_index);
}

void BattleStage::keep_pop_clear(Damage_eff& pop, std::int32_t unit_index) {
    if (!camera || !camera_obj) return;
    const engine::render::PerspectiveCamera lens = lens_of(*camera, *camera_obj);
    const float up_dir = std::cos(lens.pitch * 3.14159265f / 180.0f);
    // Both stand facing the camera: a box of world units around a point, on the canvas at that point's depth.
    const auto facing = [&lens](glm::vec3 centre, glm::vec2 half) -> std::optional<CanvasBox> {
        const auto at = lens.project(centre);
        if (!at.in_front) return std::nullopt;
        const glm::vec2 h = half * lens.scale_at(at.depth);
        return CanvasBox{at.canvas - h, at.canvas + h};
    };
    const engine::Object* parent = pop.object().parent();
    const glm::mat4 to_world = parent ? parent->world_matrix() : glm::mat4(1.0f);
    const glm::vec2 parent_scale = parent ? glm::vec2(parent->lossy_scale()) : glm::vec2(1.0f);
    const Damage_eff::Box r = pop.reach();
    const float z = pop.object().position.z;
    // Where it would stand moved by d, in its parent's units.
    const auto box_at = [&](glm::vec2 d) {
        return facing(glm::vec3(to_world * glm::vec4(0.5f * (r.lo + r.hi) + d, z, 1.0f)),
                      0.5f * (r.hi - r.lo) * parent_scale);
    };
    const auto start = box_at(glm::vec2(0.0f));
    if (!start) return;
    // What it keeps clear of: the HP bars, every face in view, and for a word the numbers just given with it.
    std::vector<CanvasBox> bars, faces, numbers;
    std::optional<CanvasBox> own_bar;
    for (const UnitView& o : units) {
        if (o.obj && o.obj->active_in_hierarchy())
            if (const auto face = face_on_canvas(o, lens)) faces.push_back(*face);
        if (!o.unit || !o.Status_Canvas || !o.Status_Canvas->active_in_hierarchy()) continue;
        const glm::vec2 half =
            0.5f * HP_BAR_SIZE * glm::vec2(o.Status_Canvas->lossy_scale()) / engine::render::PIXELS_PER_UNIT;
        if (const auto bar = facing(o.Status_Canvas->world_position(), half)) {
            if (o.unit->index == unit_index)
                own_bar = *bar;
            else
                bars.push_back(*bar);
        }
    }
    if (pop.is_word() && effects)
        for (const Damage_eff* n : effects->live_pops())
            if (n != &pop && !n->is_word() && n->change_cnt == 0.0f) {
                const Damage_eff::Box nr = n->reach();
                const glm::vec3 c{to_world * glm::vec4(0.5f * (nr.lo + nr.hi), n->object().position.z, 1.0f)};
                if (const auto b = facing(c, 0.5f * (nr.hi - nr.lo) * parent_scale)) numbers.push_back(*b);
            }
    const auto hits = [](const std::vector<CanvasBox>& list, const CanvasBox& b) {
        return std::any_of(list.begin(), list.end(), [&b](const CanvasBox& o) { return b.meets(o, NUMBER_GAP); });
    };
    // Over its own bar wherever it crosses it; clear of the rest.
    const auto clear = [&](const CanvasBox& b) {
        if (own_bar && b.lo.x < own_bar->hi.x && own_bar->lo.x < b.hi.x && b.lo.y < own_bar->hi.y + NUMBER_GAP)
            return false;
        return !hits(bars, b) && !hits(numbers, b) &&
               std::none_of(faces.begin(), faces.end(), [&b](const CanvasBox& f) { return b.meets(f, FACE_ROOM); });
    };
    // The field it may stand on: under the top bar, over the action panel, between the portrait columns; else
    // anywhere on the screen.
    const float half_w = Unit_Button_Base::column_inner_edge() - NUMBER_GAP;
    const float foot = -450.0f + (panel ? panel->button_size_y : 0.0f) + NUMBER_GAP;
    const CanvasBox field{{-half_w, foot}, {half_w, FIELD_CEILING_Y}}, screen{{-800.0f, -450.0f}, {800.0f, 450.0f}};
    // The places tried, a step of canvas pixels apart: the nearest clear one, rising before falling.
    const glm::vec3 centre{to_world * glm::vec4(0.5f * (r.lo + r.hi), z, 1.0f)};
    const float px = lens.scale_at(lens.project(centre).depth);
    if (px <= 0.0f) return;
    const float step = POP_STEP_PX / (px * parent_scale.x);
    const float rise = POP_STEP_PX / (px * std::max(up_dir, 0.1f) * parent_scale.y);
    for (const CanvasBox& room : {field, screen}) {
        std::optional<glm::vec2> best;
        float best_cost = 0.0f;
        for (int j = -POP_STEPS_DOWN; j <= POP_STEPS_UP; ++j)
            for (int i = -POP_STEPS_ACROSS; i <= POP_STEPS_ACROSS; ++i) {
                const float cost = std::hypot(static_cast<float>(i), static_cast<float>(j < 0 ? 2 * j : j));
                if (best && cost >= best_cost) continue;
                const glm::vec2 d{static_cast<float>(i) * step, static_cast<float>(j) * rise};
                const auto b = box_at(d);
                if (b && b->inside(room) && clear(*b)) best = d, best_cost = cost;
            }
        if (best) {
            pop.object().position += glm::vec3(*best, 0.0f);
            pop.lift += best->y;
            return;
        }
    }
}

void BattleStage::miss_word(glm::vec3 point) {
    if (auto* pop = effects ? effects->Set_Miss_EFF(point, -1) : nullptr) keep_pop_clear(*pop, -1);
}

void BattleStage::critical_word(glm::vec3 point) {
    if (auto* pop = effects ? effects->Set_CRI_EFF(point, -1) : nullptr) keep_pop_clear(*pop, -1);
}

void BattleStage::no_damage_word(glm::vec3 point) {
    if (auto* pop = effects ? effects->Set_NO_DAMAGE_EFF(point, -1) : nullptr) keep_pop_clear(*pop, -1);
}

void BattleStage::show_phase(PhaseBanner banner) {
    using K = Phase_img::PHASE_KND;
    // What the phase that ends showed goes with it.
    if (effects)
        for (Damage_eff* pop : effects->live_pops()) pop->object().destroy();
    if (phase_banner)
        phase_banner->Set_Phase_img(banner == PhaseBanner::STANDBY  ? K::STANDBY
                                    : banner == PhaseBanner::BATTLE ? K::BATTLE
                                                                    : K::END);
}

void BattleStage::show_turn(std::int32_t turn) {
    shown_turn = turn;
    if (turn_eff) turn_eff->Set_Turn_num(turn);
}

}  // namespace battle_ui
