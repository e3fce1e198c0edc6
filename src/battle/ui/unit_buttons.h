// The portrait bar: one button per unit, friends down the left edge and enemies down the right, each with the
// unit's icon and name, HP and MP gauges with their numbers, the preview of the action being aimed, the buffs in
// turn, the summed change of the current action and the marks of the unit in turn and of a fallen unit. The button
// of the unit in turn slides a little toward the middle. A short click frames the unit (or makes it the target of a
// homing spell); a long press opens its status window.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/core/battle.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

namespace battle_ui {

// Turns a click on its object into an event carrying that object; the scene binds the handlers. It listens to the
// button on the same object.
class ClickHandler : public engine::Component {
public:
    std::vector<std::function<void(engine::Object&)>> clickHandler;

    void AddClickHandler(std::function<void(engine::Object&)> handler) { clickHandler.push_back(std::move(handler)); }
    void OnPointerClick() {
        for (auto& h : clickHandler)
            if (h) h(object());
    }
};

class Unit_Button : public engine::Component {
public:
    struct Buff_icon_dat_T {
        Spell_State::BUFF_KND knd = Spell_State::BUFF_KND::None;
        std::int32_t val = 0;  // positive raises, negative lowers
        std::int32_t cnt = 0;  // turns left
    };
    // Seconds each buff entry is shown.
    static constexpr std::int32_t BUFF_ICON_CHANGE_TIME = 2;

    std::int32_t Button_num = -1;
    bool enemy_flag = false;
    Unit* button_Unit = nullptr;
    GameManager_BATTLE* battle = nullptr;
    glm::vec3 base_XYZ{0.0f};

    engine::Ref<engine::Image> Icon_img;
    engine::Ref<engine::Text> UNIT_name, HP_text, MP_text, Damage_text, Buff_val_obj;
    engine::Ref<engine::Image> HP_val, HP_MAX_val, HP_Damage_val, MP_val, MP_MAX_val, MP_Damage_val;
    engine::Ref<engine::Object> HP_Death_icon, Death_icon, Sel_Unit_img, HP_bar, MP_bar;
    engine::Ref<engine::Image> Cover_img, Buff_icon, Buff_frame;

    std::int32_t Damage_val = 0, Max_val = 0;
    // The summed damage's width beside the icon, the most it may take of the card when it is long, and where its
    // box's lower right corner stands from the card's.
    float Damage_room = 0.0f, Damage_most = 0.0f;
    glm::vec2 Damage_corner{0.0f};
    std::vector<Buff_icon_dat_T> buff_icon_list;
    std::int32_t now_buff = 0;
    float Buff_cnt = 2.0f;
    bool push_flag = false;
    float push_cnt = 0.0f;
    float push_start_time = 0.2f, push_end_time = 0.7f;
    float button_cnt = 0.0f;

    // The slide offset; only its x moves.
    glm::vec2 Decision_XY() const { return decision_xy; }
    void Decision_XY(glm::vec2 value) { decision_xy = {value.x, 0.0f}; }

    void Add_Damage_text(std::int32_t amount, bool max_hp);
    void Delete_Damage_text();
    void Reset_buff_img();
    void Push_down();
    void Push_up();
    void Click_buttou();
    void Calc_XY();
    // Draws the card at a scale (a crowded side's cards are smaller); its number and summed damage keep the size
    // they are read at, only their boxes follow the card.
    void Draw_scale(float s);

    void start() override;
    void fixed_update() override;
    void update() override;

    // The card in turn slides toward the middle by this share of its width.
    static constexpr float SLIDE_SHARE = 0.2f;

private:
    void draw_buff(const Buff_icon_dat_T& b, bool signed_value);
    void fit_damage_text();
    glm::vec2 decision_xy{0.0f};
    // The texts that keep their size at any scale, with their size and box height at full scale.
    struct KeptText {
        engine::Ref<engine::Text> text;
        float size = 0.0f, min_size = 0.0f, max_size = 0.0f, height = 0.0f;
    };
    std::vector<KeptText> kept_texts;
};

class Unit_Button_Base : public engine::Component {
public:
    // The buttons of this battle; index i belongs to unit i of the friends' or the enemies' list.
    static inline std::vector<engine::Ref<Unit_Button>> F_BUTTON, E_BUTTON;
    // Where the phase machine and the canvas are asked for a camera move or a redraw.
    static inline BattleView* view = nullptr;
    static inline GameManager_BATTLE* battle = nullptr;

    float Button_height = 90.0f, Button_width = 190.0f;

    static Unit_Button* Get_Unit_Button(const Unit& unit);
    void Set_button_XY();
    // The least distance from the screen's middle (canvas pixels) that a card of either column reaches, slid out
    // and framed as the card in turn: what lies nearer the middle is the field's.
    static float column_inner_edge();
    static void Change_Sel_Unit(std::int32_t n);
    static void Reset_Sel_Unit_Button();
    static void Reset_Unit_button();
    static void Click_Unit_buttou(Unit& unit);
    static void Setup_Status_Window(Unit& unit);

    // After every button has stepped: the card of the unit in turn is drawn over its neighbours.
    void late_update() override;
    void on_destroy() override;
};

// Makes the bar and a button per unit under the interface root.
Unit_Button_Base& build_unit_buttons(engine::Object& root, GameManager_BATTLE& battle, BattleView& view);

// A portrait's summed change of the current action: HP red with its sign or green with "+", maximum HP yellow or
// cyan with "+", thousands grouped; empty when both are 0.
std::string damage_sum_text(std::int32_t hp, std::int32_t max_hp);

}  // namespace battle_ui
