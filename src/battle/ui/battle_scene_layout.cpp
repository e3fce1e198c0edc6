// The battle scene's interface: the top bar, the portraits, the action panel, the phase banner and the result
// window; and the handlers of their buttons.
#include <algorithm>

#include "base/log.h"

#include "base/numbers.h"
#include "base/text_format.h"
#include "battle/ui/battle_captions.h"
#include "battle/ui/battle_extra_effects.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/battle_scene.h"
#include "battle/ui/battle_stage.h"
#include "battle/ui/debug_overlay.h"
#include "battle/ui/result_rules.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "engine/platform/platform.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "record/common/game_define.h"
#include "record/settings.h"
#include "record/store.h"
#include "shell/app_package.h"
#include "shell/bgm_control.h"
#include "shell/scene_frame.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "story/tree/story_tree.h"
#include "ui/build.h"

namespace battle_ui {

namespace {

std::string unit_name(const Unit& u) {
    if (!u.unit_state->custom_name.empty()) return u.unit_state->custom_name;
    return CHAR_DATA_battle::Out_Unit_base_dat(u.char_app_knd()).root_name_jp;
}

using FRAME = GAME_define::SPELL_FRAME;
using PH = GameManager_BATTLE::BATTLE_PHASE;
using STEP = GameManager_BATTLE::SEL_F_UNIT_STEP;

}  // namespace

void BattleStage::build_interface(engine::Object& root) {
    TEXT_out_dat::fill();
    Action_Button_Base::Menu_Active_flag = false;
    // The buttons over the field; hidden while a talk plays.
    auto& bar = ui::group(1600, 900).named("Button_Canvas").stretch().mount(root);
    canvas = engine::Ref<My_Canvas_battle>(&build_canvas(root, bar, *battle));
    // Top bar: turn counter in the middle, auto battle and speed on the right.
    ui::panel({.width = 260, .height = 88, .fill = theme::panel, .padding = 8},
              ui::row({.gap = 16}, ui::label(theme::small, "TURN"),
                      ui::label(theme::title, "01").into(Turn_text, "Turn_text")))
        .named("Turn_obj")
        .anchor({0.5f, 1.0f}, {0.0f, -56.0f})
        .mount(bar);
    ui::button("メニュー", theme::quiet, {.width = 160})
        .on_tap("Click_Menu_Button", [this] { Click_Menu_Button(); })
        .into(Menu_Button, "Click_Menu_Button")
        .anchor({0.5f, 1.0f}, {-315.0f, -48.0f})
        .mount(bar);
    // Whose turn it is, under the turn counter, on a plate of its own so that nothing of the field reads through it.
    ui::panel({.fill = theme::panel, .padding = 4, .blocks = false},
              ui::label(theme::body, "", {.width = 620, .height = 40}).into(Hint_text, "Hint_text"))
        .named("Hint_plate")
        .into(Hint_plate)
        .anchor({0.5f, 1.0f}, {0.0f, -128.0f})
        .hidden()
        .mount(bar);

    Unit_button_base = engine::Ref<Unit_Button_Base>(&build_unit_buttons(bar, *battle, *this));
    if (Unit_button_base) Button_Canvas_ST = engine::Ref<engine::Object>(&Unit_button_base->object());
    build_debug_text(bar);

    // The action panel along the bottom, and in its place while a target is chosen the decision and return buttons.
    panel = engine::Ref<Action_Button_Base>(&build_action_panel(root, bar, *battle));
    panel->Menu_Button = Menu_Button;
    if (canvas) {
        canvas->panel = panel;
        for (auto [field, name] :
             {std::pair{&canvas->text_BOM, "text_BOM"}, std::pair{&canvas->text_FLASH, "text_FLASH"}})
            if (auto* o = root.find_descendant(name)) *field = engine::Ref<engine::Text>(o->get<engine::Text>());
    }

    // The phase banner at a third of the height, and the turn counter's two digits beside it, tens first, clear of
    // the unit in turn that the camera frames at the middle.
    ui::picture(nullptr, 640, 128)
        .into(Phase_banner, "Phase_obj")
        .with([this](engine::Object& o) {
            phase_banner = engine::Ref<Phase_img>(&o.add<Phase_img>());
            for (auto k : {Phase_img::PHASE_KND::STANDBY, Phase_img::PHASE_KND::MAIN, Phase_img::PHASE_KND::BATTLE,
                           Phase_img::PHASE_KND::END})
                phase_banner->phase_img.at(static_cast<std::size_t>(k)) =
                    shell::package::picture(base::cformat("Img/Battle/UI/Phase_{0}", base::enum_name(k)));
            if (auto* img = o.get<engine::Image>()) {
                img->raycast_target = false;
                img->preserve_aspect = false;
            }
        })
        .at(0, 300)
        .hidden()
        .mount(root);
    engine::Ref<engine::Image> ones, tens;
    ui::panel({.width = 168, .height = 120, .fill = theme::well, .padding = 12, .blocks = false},
              ui::row({.gap = 0}, ui::picture(nullptr, 64, 96).into(tens, "Turn_num_10"),
                      ui::picture(nullptr, 64, 96).into(ones, "Turn_num_1")))
        .with([this](engine::Object& o) { turn_eff = engine::Ref<Turn_Eff>(&o.add<Turn_Eff>()); })
        .named("Turn_Eff")
        .at(-430, 300)
        .hidden()
        .mount(root);
    if (turn_eff) turn_eff->turn_num = {ones, tens};

    // The bomb cut-in: the baked band of streaks, sized with the canvas, and the bomb's name fading in and out.
    auto& cut_in = root.add_child("Bom_eff_obj");
    cut_in.scale = glm::vec3(120.0f);
    Bom_eff_obj = engine::Ref<engine::animation::Effect>(
        &cut_in.add<engine::animation::Effect>(effect_asset(battle_fx::bomb_cut_in_path())));
    ui::label(theme::title, "", {.width = 1200, .height = 96})
        .into(Bom_name_obj, "Bom_name_obj")
        .with([](engine::Object& o) {
            // Outlined, so that it reads over the bright field.
            if (auto* t = o.get<engine::Text>()) {
                t->style().outline_width = 4.0f;
                t->style().outline_color = theme::ink;
            }
        })
        .at(0, 60)
        .hidden()
        .mount(root);
    // The full-screen flash over everything but the windows.
    ui::group(1600, 900)
        .with([this](engine::Object& o) { FLASH_Front_01 = engine::Ref<engine::Image>(&o.add<engine::Image>()); })
        .named("FLASH_Front_01")
        .stretch()
        .hidden()
        .mount(root);

    result = engine::Ref<Result_Window>(&build_result_window(root));
    result->Retry_started = [this] { result_shown = false; };
    // The menu, and the auto-lap banner whose stop control stays reachable over the result.
    build_menu(root);
    if (canvas) build_auto_lap_banner(root, *canvas);
    // The dialogue player over the field, before the battle and after a victory.
    Talk_Window = engine::Ref<Talk_main>(&story::build_talk_player(root));
    // The stage's title over the black of the opening; the first tick takes it away.
    const auto stage = STORY_DAT::Out_Now_STAGE();
    ui::label(theme::title, stage ? stage->name : "", {.width = 1200, .height = 96})
        .into(Stage_title, "Stage_title")
        .mount(root);
    // The frame rate, a developer's reading in the top right corner.
    if (GAME_define::DEBUG_FLAG)
        ui::label(theme::small, "", {.width = 100, .height = 30}).into(FPS_text, "FPS_text").mount(root);
    if (Status_window_element && touch_control)
        touch_control->Status_window = engine::Ref<engine::Object>(&Status_window_element().mount(root));
}

void BattleStage::show_button_canvas(bool shown) {
    if (Button_Canvas_ST) Button_Canvas_ST->set_active(shown);
}

void BattleStage::show_canvas_buttons(bool shown) {
    if (My_Canvas_battle::Button_Canvas) My_Canvas_battle::Button_Canvas->set_active(shown);
    My_Canvas_battle::Reset_flag = true;
}

void BattleStage::show_action_panel(bool shown) {
    Action_Button_Base::Set_RefreshFlag_App(shown);
    My_Canvas_battle::Reset_flag = true;
}

void BattleStage::build_debug_text(engine::Object& root) {
    if (!GAME_define::DEBUG_FLAG) return;
    const ui::LabelOptions box{.width = 520, .align = engine::render::HorizontalAlign::Left};
    engine::Ref<engine::Text> phase_log, ai_log, stats;
    auto& o = ui::column({.gap = 8}, ui::label(theme::small, "", box).into(phase_log, "Phase_log_text"),
                         ui::label(theme::small, "", box).into(ai_log, "AI_text"),
                         ui::label(theme::small, "", box).into(stats, "battle_text"))
                  .named("Debug_text_BATTLE")
                  .anchor({0.0f, 1.0f}, {300.0f, -260.0f})
                  .mount(root);
    auto& overlay = o.add<Debug_text_BATTLE>();
    overlay.Phase_log_text_SERI = phase_log;
    overlay.AI_text_SERI = ai_log;
    overlay.battle_text_SERI = stats;
}

void BattleStage::sync_hud() {
    if (Turn_text) Turn_text->text(base::cformat("{0:D2}", std::max(shown_turn, battle->Turn_now_num)));
    if (Hint_text) {
        const Unit* now = battle->Now_Battle_unit();
        std::string hint;
        if (now && battle->Battle_Phase != PH::TITLE && battle->Battle_Phase != PH::TALK && !battle->finished()) {
            hint = now->Enemy_flag() ? "<color=#ef6555>てき</color>のターン：" + unit_name(*now)
                                     : "<color=#58a8ee>みかた</color>のターン：" + unit_name(*now);
        }
        Hint_text->text(hint);
        // The phase banner, which stands across the same band, and a spell's name over its caster, which a close
        // view lifts up to the same band, have the screen to themselves while they show.
        bool banner_up = Phase_banner && Phase_banner->active_self();
        for (const Unit* u : battle->roster().ALL_Batlle_Unit()) banner_up = banner_up || u->Spell_Name_shown;
        // A view near enough to lift a face into its band (the end of a close-up) has it wait for the view to draw
        // back.
        if (Hint_plate) Hint_plate->set_active(!hint.empty() && !banner_up && !covers_a_face(*Hint_plate));
    }
}

void BattleStage::start() {
    if (!battle || SceneChanger::Load_failed_flag) return;
    frameCount = 0;
    prevTime = 0.0f;
    // Every part of the scene now exists: the portraits and the panel wait for the battle to start.
    show_button_canvas(false);
    show_action_panel(false);
}

void BattleStage::sync_rate() {
    ++frameCount;
    const auto now = static_cast<float>(engine::time::unscaled_time());
    if (now - prevTime < 0.5f) return;
    if (FPS_text) {
        FPS_text->text(base::cformat("{0:00.00}fps", static_cast<float>(frameCount) / (now - prevTime)));
        FPS_text->object().position =
            glm::vec3(static_cast<float>(engine::platform::CANVAS_WIDTH) / 2.0f - 50.0f,
                      static_cast<float>(engine::platform::CANVAS_HEIGHT) / 2.0f - 15.0f, 0.0f);
    }
    frameCount = 0;
    prevTime = now;
}

// --- Handlers ---

void BattleStage::Click_Cell(int x, int y) {
    if (!battle || result_shown) return;
    battle->click_cell({x, y});
    if (Unit* u = chooser(); u && battle->Sel_F_unit_step == STEP::SPELL_RANGE) {
        battle->Reset_Expect_HPMP();
        for (Unit* t : battle->Spell_hit_list(*u, u->Sel_Spell(), u->Attack_Grid_XY)) battle->Set_Expect_HP(t);
    }
    My_Canvas_battle::Reset_flag = true;
}

void BattleStage::start_talk(const std::string& script) {
    // A missing or malformed script is logged by the player and the battle goes on at once.
    if (Talk_Window) Talk_Window->Play(script);
}

void build_battle_scene_with(engine::Scene& scene,
                             const std::function<std::unique_ptr<GameManager_BATTLE>(BattleView*)>& make) {
    auto& root = shell::ui_root(scene);
    auto& stage = root.add<BattleStage>();
    try {
        stage.adopt_battle(make(&stage));
    } catch (const std::exception& e) {
        base::log::errorf("battle cannot start: {}", e.what());
    }
    if (stage.battle) {
        stage.build_field(scene);
        stage.build_interface(root);
    }
    shell::add_scene_frame(scene);
}

void build_battle_scene(engine::Scene& scene) {
    build_battle_scene_with(scene, BattleStage::story_battle);
}

}  // namespace battle_ui
