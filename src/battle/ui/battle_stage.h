// The battle scene's component: it owns the battle, steps it once per fixed tick, draws what the core publishes
// and answers the core as its BattleView.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/battle.h"
#include "engine/input/pointer.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "engine/world/world_marks.h"
#include "shell/model_loader.h"
#include "story/talk/talk_main.h"
#include "ui/theme.h"

namespace battle_ui {

class BattleStage : public engine::Component, public BattleView {
public:
    struct CellView {
        engine::Ref<engine::Object> obj;
        engine::Ref<engine::GroundQuad> quad;
        Cell xy;
    };
    struct UnitView {
        Unit* unit = nullptr;
        engine::Ref<engine::Object> obj;
        engine::Ref<engine::Object> stand_in;
        engine::Ref<engine::WorldBar> hp;
        engine::Ref<engine::WorldText> caption;
        engine::Ref<engine::LineStrip> line;
        std::unique_ptr<Loading_Model_T> loader;
    };
    struct Pop {
        engine::Ref<engine::Object> obj;
        std::int32_t age = 0;
    };
    // One action button of the panel: its slot (None = stand by) and its widgets.
    struct ActionButton {
        GAME_define::SPELL_FRAME slot = GAME_define::SPELL_FRAME::None;
        engine::Ref<engine::Object> obj;
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Button> button;
    };

    std::unique_ptr<Battle> battle;

    // Field.
    engine::Ref<engine::PerspectiveCameraComponent> camera;
    engine::Ref<engine::Object> camera_obj;
    engine::Ref<engine::Object> field_obj;
    std::vector<CellView> cells;
    std::vector<UnitView> units;
    std::vector<Pop> pops;
    glm::vec3 cam_focus{0, 0, 10}, cam_focus_target{0, 0, 10};
    float cam_range = 100, cam_range_target = 100, cam_move_seconds = 1;
    float cam_pitch = 20, cam_pitch_target = 20, cam_pitch_seconds = 1;

    // Interface.
    engine::Ref<engine::Object> Action_panel;
    std::vector<ActionButton> action_buttons;
    engine::Ref<engine::Object> Decision_row;
    engine::Ref<engine::Text> Decision_text;
    engine::Ref<engine::Text> Turn_text;
    engine::Ref<engine::Text> Phase_text;
    engine::Ref<engine::Object> Phase_banner;
    engine::Ref<engine::Text> Auto_text;
    engine::Ref<engine::Text> Speed_text;
    engine::Ref<engine::Text> Hint_text;
    std::vector<engine::Ref<engine::Text>> portrait_texts;
    std::vector<engine::Ref<engine::Image>> portrait_fills;
    engine::Ref<Talk_main> talk;
    engine::Ref<engine::Object> Result_window;
    engine::Ref<engine::Text> Result_title;
    engine::Ref<engine::Text> Result_body;
    engine::Ref<engine::Object> Retry_button;
    engine::Ref<engine::Text> Retry_text;
    engine::Ref<engine::Object> Continue_window;
    engine::Ref<engine::Text> Continue_text;
    static constexpr std::int32_t RETRY_GEMS = 100;
    bool retry_sealed = false;

    Unit* panel_unit = nullptr;
    bool panel_shown = false;
    bool result_shown = false;
    std::string phase_text_value;
    std::int32_t phase_frames = 0;
    std::int32_t shown_turn = 0;

    // The battle of the current story node (the tree's first stage when none is chosen).
    static std::unique_ptr<Battle> story_battle(BattleView* view);
    void adopt_battle(std::unique_ptr<Battle> made);
    void build_field(engine::Scene& scene);
    void build_scenery(engine::Object& field);
    void build_interface(engine::Object& root);

    void fixed_update() override;
    void update() override;

    // Handlers (named for scripts).
    void Click_Cell(int x, int y);
    void Click_Action(std::size_t index);
    void Click_Decision();
    void Click_Return();
    void Click_Auto();
    void Click_Speed();
    void Click_Retry();
    void Click_Continue();
    void Click_Stage_Select();

    // BattleView.
    void player_choice(Battle& battle, Unit& unit) override;
    void open_result(Battle& battle) override;
    void start_talk(const std::string& script) override;
    bool talk_playing() const override { return talk && talk->Talk_flag; }
    void show_phase(PhaseBanner banner) override;
    void show_turn(std::int32_t turn) override;
    void camera_angle(float degrees, float seconds) override;
    void camera_point(glm::vec3 point, float seconds, float range, bool limits) override;
    void camera_point_cells(glm::vec3 point, float seconds, std::int32_t cells, bool limits) override;
    void camera_cell(float x, float y, float seconds, std::int32_t cells) override;
    void camera_whole_grid(float seconds) override;
    void camera_two_cells(glm::ivec2 a, glm::ivec2 b, float seconds) override;
    void play_sound(std::int32_t se_knd, float volume, float pitch) override;
    void damage_number(std::int32_t value, glm::vec3 point, std::int32_t unit_index, float regist,
                       bool max_hp) override;
    void miss_word(glm::vec3 point) override;
    void critical_word(glm::vec3 point) override;
    void no_damage_word(glm::vec3 point) override;
    void show_action_panel(bool shown) override;
    void redraw_canvas() override { redraw_panel(); }

private:
    void sync_cells();
    void sync_units();
    void sync_camera();
    void sync_hud();
    void redraw_panel();
    void drag_camera(const engine::PointerEvent& e);
    void focus(glm::vec3 point, float seconds, float range, bool limits);
    void add_pop(const std::string& text, glm::vec3 point, engine::render::Color colour);
    void tick_pops();
};

}  // namespace battle_ui
