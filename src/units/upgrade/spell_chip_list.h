// The spell-chip picker of the install screen: one cell per spell with chips, then a slot window to choose which
// of the spell's four chip slots to use, beside the spell's details and area. The choice is class-wide.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "catalog/spells/spell_kinds.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

namespace upgrade {
// One chip cell (about 400 × 160), for the picker and the item list.
ui::Element spell_chip_cell();
}  // namespace upgrade

class SpellChip_frame : public engine::Component {
public:
    Spell_State::SPELL_KND Spell_knd = Spell_State::SPELL_KND::None;
    engine::Ref<engine::Text> Spell_name;
    engine::Ref<engine::Image> Chip_img;
    std::array<engine::Ref<engine::Object>, 4> spell_color;
    std::array<engine::Ref<engine::Text>, 4> Spell_num_text;
    engine::Ref<engine::Object> Sel_img;

    void Setup(Spell_State::SPELL_KND spell_knd);
    void Set_Sel_img(bool flag);
    void Click();
};

class SpellChip_List : public engine::Component {
public:
    static inline Spell_State::SPELL_KND Sel_Spell_knd = Spell_State::SPELL_KND::None;
    static inline int Sel_Spell_num = -1;
    static inline bool RefreshFlag_Sel_frame = false;
    // Raised toward the install screen when the chip choice changed.
    static inline std::function<void()> On_Choice;

    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Scroll_Content;
    ui::Element SpellChip_frame_obj = upgrade::spell_chip_cell();  // the cell, one per spell with chips
    std::vector<engine::Ref<SpellChip_frame>> SpellChip_list;
    engine::Ref<engine::Object> Spell_Sel_window;
    std::array<engine::Ref<engine::Object>, 4> Sel_Spell_frame;
    engine::Ref<engine::Text> Spell_info_name_text;
    engine::Ref<engine::Text> Spell_info_text;
    engine::Ref<engine::Text> Spell_info_mp_text;
    engine::Ref<engine::Text> Spell_info_distance_text;
    engine::Ref<engine::Object> Spell_info_range_text;
    engine::Ref<engine::Object> Spell_info_range_window;
    std::vector<engine::Ref<engine::Object>> Spell_info_range_list;
    engine::Ref<engine::Object> Empty_text;

    void awake() override;
    void update() override;

    void Setup();
    void Click_Sel_frame_button(int button_num);
    void Click_Spell_frame_Return_button();
    void Click_Cancel_button();
    void Set_Spell_frame_NUM();
    void Set_Spell_info(Spell_State::SPELL_KND spell_knd);
};

namespace upgrade {
// The picker window (hidden until shown); into() finds the component.
ui::Element spell_chip_list();
}  // namespace upgrade
