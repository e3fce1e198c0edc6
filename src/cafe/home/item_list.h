// The item list of the café's side menu: everything the player holds, ordinary items with their counts on one tab
// and spell chips with their counts per chip slot on the other. It only shows; a long press on an item explains it.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "base/enum.h"
#include "catalog/items/item_kinds.h"
#include "catalog/spells/spell_kinds.h"
#include "engine/scene/object.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "shell/stamina_window.h"
#include "ui/build.h"

namespace Item_menu {

VIRELLE_ENUM(ITEM_TAB_KND, std::int32_t, NORMAL = 0, SPELL_CHIP = 1)

// What each tab lists, in kind order: held items the list may show (gems and both moneys never do), and spells with a
// chip in any slot.
std::vector<std::pair<ITEM_DATA::ITEM_KND, std::int32_t>> shown_items();
std::vector<Spell_State::SPELL_KND> shown_chips();

class Item_list_screen : public engine::Component {
public:
    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Item_List;
    engine::Ref<Item_Info_window> Item_Info;
    engine::Ref<engine::Object> Empty_text;
    std::vector<engine::Ref<engine::Object>> Tab_buttons;
    // Kept while the scene lives, so the list reopens on the last tab.
    ITEM_TAB_KND Tab_knd = ITEM_TAB_KND::NORMAL;
    std::vector<engine::Ref<engine::Object>> Item_obj_list;
    std::function<void()> End_Calc;

    void Setup();
    void Click_TAB(int tab_num);
    void Click_Return();
    void Calc_Item_frame_LongPress(ITEM_DATA::ITEM_KND item_knd);
};

ui::Element item_list_screen();
// A spell's chip cell: its chip, its name and the count of each of its four slots, as the chip picker fills it.
ui::Element Spell_frame_obj(Spell_State::SPELL_KND spell);

}  // namespace Item_menu
