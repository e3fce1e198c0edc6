// The battle canvas: the buttons over the field outside the action panel. It shows the decision and return buttons
// while the player chooses a target (the decision sealed while the action has nothing to act on), the auto-battle
// switch, the auto-lap banner with its hold-to-stop control, and the version mark. Other parts only raise its
// refresh flag; it redraws on the next drawn frame.
#pragma once
#include <string>

#include "battle/core/battle.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/skins.h"

namespace battle_ui {

class Action_Button_Base;

class My_Canvas_battle : public engine::Component {
public:
    static inline engine::Ref<engine::Object> Button_Canvas;
    static inline bool Reset_flag = false;

    GameManager_BATTLE* battle = nullptr;
    engine::Ref<Action_Button_Base> panel;

    engine::Ref<engine::Text> Version_text;
    engine::Ref<engine::Object> Decision_button, Decision_Seal_img, Return_button, Auto_Battle_Button;
    engine::Ref<engine::Text> Decision_Seal_text, Auto_Battle_text, text_Decition_Button, text_Return_Button;
    // The bomb button's and the bomb window's flash-bomb labels.
    engine::Ref<engine::Text> text_BOM, text_FLASH;
    // The scene's button canvas, published as Button_Canvas when the canvas is created.
    engine::Ref<engine::Object> SERI_Button_Canvas;
    engine::Ref<ui::ButtonSkin> Auto_Battle_img;
    // What the chosen action will do, beside the two buttons.
    engine::Ref<engine::Text> Hint_text;
    engine::Ref<engine::Object> Decision_row;
    engine::Ref<engine::Object> Auto_Lap_window;
    engine::Ref<engine::Text> Auto_Lap_text;
    engine::Ref<engine::Image> Auto_Lap_Fill_img;
    bool Auto_Lap_Push_flag = false;
    float Auto_Lap_Push_cnt = 0.0f;
    bool Can_Use_Spell_flag = false;

    // The friend in turn while the player chooses its action.
    Unit* chooser() const;
    // Whether the chosen action of the unit in turn has anything to act on.
    static bool Check_Hit_Spell(const GameManager_BATTLE& battle);

    void Reset_Button();
    void OnClick_Button(const engine::Object& button);
    void Go_Move_Phase();
    void Push_Auto_Button();
    void Push_Down_Auto_Lap_Release() { Auto_Lap_Push_flag = true; }
    void Push_Up_Auto_Lap_Release() { Auto_Lap_Push_flag = false; }

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    void sync_auto_lap();
    bool banner_shown_ = false;
};

// Mounts the canvas's buttons and banner; the canvas component sits on `bar`, the object that holds them.
My_Canvas_battle& build_canvas(engine::Object& root, engine::Object& bar, GameManager_BATTLE& battle);
// The auto-lap banner, mounted last so that its stop control stays reachable over the result window.
void build_auto_lap_banner(engine::Object& root, My_Canvas_battle& canvas);

}  // namespace battle_ui
