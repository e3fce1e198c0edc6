// The action panel: the strip of buttons along the bottom with which the player decides what the friend in turn
// does (its attack, a spell, stand-by, keeping or cancelling a charge, a bomb or a flash bomb), with the bomb
// window and the charge window. Other parts show, hide and redraw it only through its request flag, which the panel
// reads once per drawn frame; it slides up over a tenth of a second when it is shown.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/enum.h"
#include "battle/core/battle.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "record/common/game_define.h"
#include "ui/skins.h"

namespace battle_ui {

class Action_Button;

class Action_Button_Base : public engine::Component {
public:
    VIRELLE_CLASS_ENUM(ACTION_BUTTON_KND, std::int32_t, ATTACK = 0, SPELL_01 = 1, SPELL_02 = 2, SPELL_03 = 3,
                       SPELL_04 = 4, STANBY = 5, CHARGE_KEEP = 6, CHARGE_CANCEL = 7)

    // Bombs that a bomb of the unit in turn costs; set when the bomb window opens, paid when the bomb goes off.
    static inline std::uint8_t Need_Bom_Num = 2;
    static inline engine::Ref<engine::Object> Charge_window;
    // The scene's charge window, published as Charge_window when the panel is created.
    engine::Ref<engine::Object> Charge_window_SERI;
    static inline bool Active_flag = false;
    static inline bool RefreshFlag_App = false;
    // The battle menu is open: drags and the wheel leave the camera alone.
    static inline bool Menu_Active_flag = false;

    // Requests a redraw on the next drawn frame, shown or hidden.
    static void Set_RefreshFlag_App(bool active_flag) {
        RefreshFlag_App = true;
        Active_flag = active_flag;
    }
    static bool Get_Active_flag() { return Active_flag; }

    GameManager_BATTLE* battle = nullptr;
    // Seconds of scaled time since the last redraw in the shown state, and the slide it gives.
    float action_cnt = 0.0f;
    float Base_y_tweak = 0.0f;
    float button_size_y = 184.0f;
    float Bom_window_cnt = 0.0f;
    bool Bom_Can_flag = false, Flash_Can_flag = false;

    std::vector<engine::Ref<Action_Button>> Button_dat;
    engine::Ref<engine::Object> Bom_Flash_Button, Bom_Flash_button_Lock, Menu_Button;
    std::array<engine::Ref<engine::Image>, 4> BOM_num_obj{};
    engine::PictureRef img_Bom, img_Bom_none;
    engine::Ref<engine::Image> Flash_bom_slider;
    engine::Ref<engine::Text> Flash_Num_text;
    // The bomb window.
    engine::Ref<engine::Object> Bom_Window;
    std::vector<engine::Ref<engine::Image>> Use_Bom_img;
    engine::Ref<engine::Image> Use_Flash_img, Bom_Type_img, Flash_Type_img;
    engine::Ref<engine::Text> Use_Flash_Num_text, Use_Bom_Name, Use_Flash_Name;
    engine::Ref<ui::ButtonSkin> Bom_Button, Flash_Button;
    // The charge window's texts.
    engine::Ref<engine::Text> Charge_text, Spell_num_text, Charge_keep_text, text_Charge_Chancel;
    // The battle speed button and its caption.
    engine::Ref<engine::Object> Battle_Speed_Buton;
    engine::Ref<engine::Text> Battle_Speed_Text;
    // One mark shows at a time: ×1 and any other speed, ×1.5, ×2.
    engine::Ref<engine::Object> Battle_Speed_10, Battle_Speed_20, Battle_Speed_30;

    // The unit in turn while a player chooses (none otherwise).
    Unit* unit() const;

    // Cancels the chosen action of the unit in turn and asks for a redraw.
    void Reset_Attack();
    void Set_Attack(Unit& sel_unit, GAME_define::SPELL_FRAME spell_num, Unit::UNIT_ACTION_KND action_knd,
                    const std::string& action_text);
    void Start_Auto_Lap();

    void Reset_Action_button();
    void Start_Action_eff();

    void Push_BOM_FLASH_Button();
    void Push_BOM_Button();
    void Push_FLASH_Button();
    void Push_Return_Bom_Button();
    // 10 becomes 15, 15 becomes 20, anything else 10; applied at once outside a player's main phase.
    void Click_Battle_Speed_Button();

    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;

    // The panel's place for a slide offset: shown at full offset, hidden at 0.
    float panel_y(float offset) const { return offset - 0.5f * button_size_y - 450.0f; }
    // The panel's margin round its row of buttons.
    static constexpr float PANEL_PADDING = 16.0f;

private:
    void blink_bomb_icons();
    static void take_taps(engine::Object& panel, bool taps);
};

// One button of the panel.
class Action_Button : public engine::Component {
public:
    // Upper line (caption or MP cost), lower line (the spell's name) and the spell's charge time.
    engine::Ref<engine::Text> Top_text, Bottom_text, Spell_spd_text;
    // Slots for the spell's type and element icons.
    std::vector<engine::Ref<engine::Image>> Type_Element_obj;
    engine::Ref<engine::Object> Seal_obj;
    engine::Ref<ui::ButtonSkin> skin;
    // What the button does; given at every redraw from the object's name.
    Action_Button_Base::ACTION_BUTTON_KND Button_knd = Action_Button_Base::ACTION_BUTTON_KND::ATTACK;
    bool Seal_flag = false;
    bool Can_Select_flag = true;
    Action_Button_Base* panel = nullptr;

    void Setup(Action_Button_Base::ACTION_BUTTON_KND button_knd);
    void Set_Spell();
    void Set_Seal(bool flag);
    void Click_Button();

private:
    void show_icons(Spell_State::SPELL_KND spell);
    void set_name(const std::string& name);
};

// Mounts the panel, its bomb window and its charge window under the interface root, and the speed button in the
// top bar.
Action_Button_Base& build_action_panel(engine::Object& root, engine::Object& top_bar, GameManager_BATTLE& battle);

}  // namespace battle_ui
