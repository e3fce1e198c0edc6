// The battle scene's component: it owns the battle, steps it once per fixed tick, draws what the core publishes
// and answers the core as its BattleView.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/battle.h"
#include "battle/ui/action_panel.h"
#include "battle/ui/battle_menu_pages.h"
#include "battle/ui/camera_control.h"
#include "battle/ui/damage_pop.h"
#include "battle/ui/effect_player.h"
#include "battle/ui/my_canvas_battle.h"
#include "battle/ui/phase_banner.h"
#include "battle/ui/result_window.h"
#include "battle/ui/unit_buttons.h"
#include "engine/animation/particles_effect.h"
#include "engine/input/pointer.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_marks.h"
#include "shell/model_loader.h"
#include "story/talk/talk_main.h"
#include "ui/theme.h"

namespace battle_ui {

// The battle camera's vertical field of view, in degrees.
inline constexpr float BATTLE_FIELD_OF_VIEW = 35.0f;

// Keeps the background's box as large as the screen.
class BackGround_control : public engine::Component {
public:
    engine::Ref<engine::Object> Back_ground_box;
    void update() override;
};

// The rectangle that a flat piece of the overlay covers on the canvas, pixels from its centre: its pivot and every
// parent's scale included.
std::pair<glm::vec2, glm::vec2> extent_on_canvas(const engine::Object& piece);

class BattleStage : public engine::Component, public BattleView, public EffectStage {
public:
    struct CellView {
        engine::Ref<engine::Object> obj;
        engine::Ref<engine::GroundQuad> quad;
        engine::Ref<engine::GroundQuad> frame;
        Cell xy;
    };
    // A combatant's object on the field and the parts it carries.
    struct UnitView {
        Unit* unit = nullptr;
        engine::Ref<engine::Object> obj;
        // The model's parent (mirrored for enemies) and the figure that stands in until the model is loaded.
        engine::Ref<engine::Object> body, stand_in;
        std::unique_ptr<Loading_Model_T> loader;
        // The unit's model instance, once its loader has made it.
        engine::Ref<engine::Object> Unit_Anim;
        // The course from the unit's cell, and the line from its planned cell to the aimed one.
        engine::Ref<engine::LineStrip> Move_Line, Attack_Line;
        // The HP bar's canvas at the unit's feet: the maximum, back and front sliders, drawn in that order.
        engine::Ref<engine::Object> Status_Canvas;
        engine::Ref<engine::WorldBar> MAX_slider, Back_slider, Front_slider;
        // The weakness icons over the bar: their parent, the hidden template and the icons made from it.
        engine::Ref<engine::Object> Element_base, Element_frame_obj;
        std::vector<engine::Ref<engine::Object>> Element_frame_list;
        std::size_t weak_count = static_cast<std::size_t>(-1);
        // The buff the portrait shows, beside the unit: its icon in a frame of its colour, and its value.
        engine::Ref<engine::SpriteRenderer> buff_icon, buff_frame;
        engine::Ref<engine::WorldText> buff_val_obj;
        // The spell-name banner and the action text over the head, at that height.
        engine::Ref<engine::Object> Spell_Name_frame;
        engine::Ref<engine::WorldText> Spell_Name_text, Action_text;
        float text_y = 0;
    };
    std::unique_ptr<GameManager_BATTLE> battle;

    // Field.
    engine::Ref<engine::PerspectiveCameraComponent> camera;
    engine::Ref<engine::Object> camera_obj;
    engine::Ref<engine::Object> field_obj;
    // The background's root and the stage's backdrop shown in it.
    engine::Ref<engine::Object> BackGround_base;
    engine::Ref<engine::Object> Book_3d_obj;
    std::vector<CellView> cells;
    // The board's edge strips, one a column, as the grid's Thick_grid_dat.
    struct StripView {
        engine::Ref<engine::Object> obj;
        engine::Ref<engine::SpriteRenderer> sprite;
        std::int32_t column = 0;
    };
    std::vector<StripView> strips;
    std::vector<UnitView> units;
    // Effects and pop-ups.
    engine::Ref<engine::Object> effect_root;
    engine::Ref<engine::Object> pop_root;
    std::unique_ptr<Effect_battle> effects;
    std::map<std::string, engine::animation::EffectAssetPtr> effect_assets;
    engine::Ref<engine::Image> FLASH_Front_01;
    engine::Ref<engine::animation::Effect> Bom_eff_obj;
    engine::Ref<engine::Text> Bom_name_obj;
    engine::Ref<Camera_Control> camera_control;
    engine::Ref<Touch_control_BATTLE> touch_control;

    // Interface.
    engine::Ref<My_Canvas_battle> canvas;
    engine::Ref<Action_Button_Base> panel;
    engine::Ref<engine::Object> Menu_Button;
    engine::Ref<engine::Text> Turn_text;
    engine::Ref<engine::Object> Phase_banner;
    engine::Ref<Phase_img> phase_banner;
    engine::Ref<Turn_Eff> turn_eff;
    engine::Ref<engine::Text> Hint_text;
    engine::Ref<engine::Object> Hint_plate;
    // The x of weakness icon i of n over a unit's bar, in canvas pixels.
    static float Element_icon_x(std::int32_t i, std::int32_t n);
    engine::Ref<Unit_Button_Base> Unit_button_base;
    // The battle's button canvas, the portraits: hidden until the units appear and once the result opens.
    engine::Ref<engine::Object> Button_Canvas_ST;
    engine::Ref<Talk_main> Talk_Window;
    // The stage's title over the black of the opening, until the first tick.
    engine::Ref<engine::Object> Stage_title;
    // The frame rate in the top right corner (debug mode only), counted over half a second of real time.
    engine::Ref<engine::Text> FPS_text;
    std::int32_t frameCount = 0;
    float prevTime = 0.0f;
    // The result window, opened when the battle has ended.
    engine::Ref<Result_Window> result;

    // The battle menu and its pages.
    engine::Ref<engine::Object> Menu_Window, Menu_Frame, GiveUp_Frame, Stage_Info_Frame, Plan_Frame, Config_Frame;
    engine::Ref<engine::Object> Role_Window;
    engine::Ref<engine::Text> Menu_Turn_text, Stage_Name, BGM_text, SE_text;
    std::vector<engine::Ref<engine::Object>> Mission_frame;
    engine::Ref<engine::Image> BGM_gauge, SE_gauge;
    engine::Ref<engine::Object> Enemy_list_Content, Unit_list;
    engine::Ref<Battle_Menu_Stage> Stage_page;
    engine::Ref<Battle_Menu_Plan> Plan_page;

    bool result_shown = false;
    std::int32_t shown_turn = 0;

    // The battle of the current story node (the tree's first stage when none is chosen).
    static std::unique_ptr<GameManager_BATTLE> story_battle(BattleView* view);
    void adopt_battle(std::unique_ptr<GameManager_BATTLE> made);
    void build_field(engine::Scene& scene);
    void build_strips(engine::Object& field);
    void build_scenery(engine::Scene& scene, engine::Object& field);
    void build_interface(engine::Object& root);
    void Set_BackGround();

    void start() override;
    void fixed_update() override;
    void on_destroy() override;
    void update() override;
    // The captions over the units are placed after the camera has moved for the frame, so that they are placed for
    // the view they are drawn in.
    void late_update() override;

    // Handlers (named for scripts).
    void Click_Cell(int x, int y);
    void Click_Menu_Button();
    void Click_Menu_Cancel_Button();
    void Click_GiveUP_Button();
    void Click_GiveUP_YES();
    void Click_GiveUP_NO();
    void Click_Stage_info();
    void Click_Return_Stage_info();
    void Click_Plan();
    void Click_Return_Plan();
    void Click_Config();
    void Click_Return_Config();
    void Push_BGM_Button(float val);
    void Push_SE_Button(float val);
    void Click_Auto_Lap_Button();

    // BattleView.
    void player_choice(GameManager_BATTLE& battle, Unit& unit) override;
    void open_result(GameManager_BATTLE& battle) override;
    void start_talk(const std::string& script) override;
    void open_stage() override;
    bool talk_playing() const override { return Talk_Window && Talk_Window->Talk_flag; }
    bool music_playing() const override;
    void start_music(std::int32_t bgm_knd) override;
    void stop_music() override;
    void show_phase(PhaseBanner banner) override;
    void show_turn(std::int32_t turn) override;
    void camera_angle(float degrees, float seconds) override;
    void camera_point(glm::vec3 point, float seconds, float range, bool limits) override;
    void camera_point_cells(glm::vec3 point, float seconds, std::int32_t cells, bool limits) override;
    void camera_cell(float x, float y, float seconds, std::int32_t cells) override;
    void camera_whole_grid(float seconds) override;
    void camera_two_cells(glm::ivec2 a, glm::ivec2 b, float seconds) override;
    void camera_unit(const Unit& unit, float seconds, std::int32_t framed, std::int32_t reach) override;
    void play_sound(std::int32_t se_knd, float volume, float pitch) override;
    void damage_number(std::int32_t value, glm::vec3 point, std::int32_t unit_index, float regist,
                       bool max_hp) override;
    void miss_word(glm::vec3 point) override;
    void critical_word(glm::vec3 point) override;
    void no_damage_word(glm::vec3 point) override;
    void effect_on_unit(Effect_dat::EFFECT_KND knd, const Unit& unit) override;
    void effect_at(Effect_dat::EFFECT_KND knd, glm::vec3 point, float yaw_degrees) override;
    void bomb_cut_in(const std::string& spell_name) override;
    void flash_fade_in(std::int32_t hold_ticks, std::int32_t fade_ticks) override;

    // EffectStage.
    void sound(const std::string& se_knd, float volume, float pitch) override;
    void cam_cell(glm::vec2 cell, float seconds, std::int32_t n, glm::vec3 offset) override;
    void cam_point(glm::vec3 point, float seconds, std::int32_t n) override;
    void cam_at_range(glm::vec3 point, float seconds, float range) override;
    void cam_stage() override;
    float random(float lo, float hi) override;
    glm::vec3 cell_point(glm::vec2 cell) const override;
    void show_action_panel(bool shown) override;
    void redraw_canvas() override { My_Canvas_battle::Reset_flag = true; }
    void show_canvas_buttons(bool shown) override;
    void show_button_canvas(bool shown) override;
    void portrait_damage(const Unit& unit, std::int32_t value, bool max_hp) override;
    void clear_portrait_damage() override;
    void buff_icons_changed(const Unit& unit) override;
    void mark_portrait(std::int32_t friend_num) override { Unit_Button_Base::Change_Sel_Unit(friend_num); }
    void lay_out_portraits() override {
        if (Unit_button_base) Unit_button_base->Set_button_XY();
    }

private:
    bool stage_opened_ = false;
    void show_backdrop_when_loaded();
    void sync_rate();
    void sync_cells();
    UnitView build_unit(engine::Object& field, Unit& u);
    void sync_units();
    void sync_lines(UnitView& v);
    void keep_captions_in_view(UnitView& v);
    // Lifts a new pop-up over its unit (-1 for a word) until it stands above that unit's HP bar, clear of the others'
    // and of every face in view.
    void keep_pop_clear(Damage_eff& pop, std::int32_t unit_index);
    void sync_marks(UnitView& v);
    void sync_hud();
    // Whether a piece of the interface, as it stands on the canvas, covers the face of a figure in view.
    bool covers_a_face(const engine::Object& piece) const;
    // The developer overlay, built only in debug mode: phase log, AI log and the statistics panel.
    void build_debug_text(engine::Object& root);
    // The friend in turn while the player chooses its action.
    Unit* chooser() const { return canvas ? canvas->chooser() : nullptr; }
    void build_effects(engine::Object& field);
    void build_menu(engine::Object& root);
    void show_menu_page(engine::Ref<engine::Object>& page);
    void Reflesh_Gauge();
    engine::animation::EffectAssetPtr effect_asset(const std::string& path);
    void sync_effects();
};

}  // namespace battle_ui
