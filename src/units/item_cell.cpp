/*
 * Fills a reward frame with the icon, name, count and rate of one item, dish, spell, unit or
 * worker, and times presses on it. A gift is first turned into an item record, so both kinds of
 * input end in the same Setup. For a long press, Push_Down starts the timer, update advances it
 * and fires the callback, and Push_Up cancels it. A tap goes through Click and its own callback.
 */
#include "units/item_cell.h"

#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/spell_records.h"
#include "catalog/spells/spell_totals.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "shell/asset_lists.h"
#include "ui/refs.h"

namespace units {

// Working byte by byte suits UTF-8, where no byte of a multibyte character equals an ASCII space.
// The no-break space takes two bytes, so the 8 spare bytes cover eight spaces without a new
// allocation.
std::string no_break_name(const std::string& name) {
    std::string out;
    out.reserve(name.size() + 8);
    for (char c : name) {
        if (c == ' ')
            out += "\u00a0";
        else
            out += c;
    }
    return out;
}

namespace {

using ui::set_text;
using ui::show;

}  // namespace
}  // namespace units

void Common_Item_frame::Setup(const ITEM_DATA::ITEM_DAT_T& item_dat, bool seal_flag, bool rate_flag,
                              const std::string& rate_text) {
    // A frame can be set up again for another reward, so the disc look that the unit branch may
    // have left is undone first.
    if (DISC_MASK) {
        DISC_MASK->enabled(false);
        DISC_MASK->object().scale = glm::vec3(1.0f);
    }
    units::show(DISC_frame, false);

    // A count of 0 or 1 shows no number; 3 reads "×3".
    if (Item_Num_text) {
        Item_Num_text->object().set_active(item_dat.Num >= 2);
        if (item_dat.Num >= 2) Item_Num_text->text(base::cformat("×{0}", item_dat.Num));
    }
    units::show(Cross_img, seal_flag);
    // A rate of zero hides the label even when rate_flag is set; a given rate_text replaces the
    // percentage.
    if (rate_flag && item_dat.Rate != 0.0f) {
        units::show(Rate_frame, true);
        units::set_text(Rate_text, rate_text.empty() ? base::cformat("{0}％", item_dat.Rate) : rate_text);
    } else {
        units::show(Rate_frame, false);
    }

    auto set_icon = [this](engine::PictureRef picture) {
        if (Item_img_obj) Item_img_obj->picture = std::move(picture);
    };
    // The first kind that is not None wins, in the order item, dish, spell, unit, worker. Items,
    // dishes and workers without a catalogue entry get an empty name.
    if (item_dat.Item_knd != ITEM_DATA::ITEM_KND::None) {
        Item_knd = item_dat.Item_knd;
        set_icon(Load_Asset::Get_Item_img(Item_knd));
        auto dat = ITEM_DATA::Out_Item_knd_dat(Item_knd);
        units::set_text(Item_name_text, dat ? dat->name : std::string());
    } else if (item_dat.Dish_knd != DISH_DATA::DISH_KND::None) {
        Dish_knd = item_dat.Dish_knd;
        set_icon(Load_Asset::Get_Dish_img(Dish_knd));
        auto dat = DISH_DATA::Out_Dish_knd_dat(Dish_knd);
        units::set_text(Item_name_text, dat ? dat->name : std::string());
    } else if (item_dat.Spell_knd != Spell_State::SPELL_KND::None) {
        Spell_knd = item_dat.Spell_knd;
        set_icon(Load_Asset::Get_Spell_Chip_img(Spell_State::chip_element(Spell_knd)));
        // Slot_num counts from 0, so slot 0 reads "【1】". A spell without a name shows the bracket
        // alone.
        units::set_text(Item_name_text, Spell_State::Out_spell_state(Spell_knd).name.value_or("") +
                                            base::cformat("【{0}】", item_dat.Slot_num + 1));
    } else if (item_dat.Unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
        Unit_knd = item_dat.Unit_knd;
        set_icon(Load_Asset::Get_Unit_icon(Unit_knd));
        std::string name = units::no_break_name(CHAR_DATA_battle::Out_Unit_base_dat(Unit_knd).root_name_jp);
        if (item_dat.DISC_flag) {
            if (DISC_MASK) {
                DISC_MASK->enabled(true);
                DISC_MASK->object().scale = glm::vec3(0.95f);
            }
            units::show(DISC_frame, true);
            name += "\n[DISC]";
        }
        units::set_text(Item_name_text, name);
    } else if (item_dat.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None) {
        Worker_knd = item_dat.Worker_knd;
        set_icon(Load_Asset::Get_Worker_Icon_img(Worker_knd));
        auto dat = CHAR_DATA_cafe::Out_Worker_base_dat(Worker_knd);
        units::set_text(Item_name_text, dat ? units::no_break_name(dat->root_name) : std::string());
    }
}

// The first kind set wins, here in the order unit, worker, item, dish. A gift with none of them
// returns early and leaves the frame untouched.
void Common_Item_frame::Setup(const SAVE_DAT_scr::GIFT_T& gift_dat) {
    ITEM_DATA::ITEM_DAT_T item;
    if (gift_dat.unit_knd != CHAR_DATA_battle::UNIT_KND::None)
        item = ITEM_DATA::ITEM_DAT_T(gift_dat.unit_knd, false, gift_dat.num, 100.0f);
    else if (gift_dat.server_knd != CHAR_DATA_cafe::WORKER_KND::None)
        item = ITEM_DATA::ITEM_DAT_T(gift_dat.server_knd, gift_dat.num, 100.0f);
    else if (gift_dat.item_knd != ITEM_DATA::ITEM_KND::None)
        item = ITEM_DATA::ITEM_DAT_T(gift_dat.item_knd, gift_dat.num, 100.0f);
    else if (gift_dat.dish_knd != DISH_DATA::DISH_KND::None)
        item = ITEM_DATA::ITEM_DAT_T(gift_dat.dish_knd, gift_dat.num, 100.0f);
    else
        return;
    // With both flags false, the cross and the rate stay hidden whatever rate the item carries.
    Setup(item, false, false, "");
}

void Common_Item_frame::Push_Down() {
    // Without a long-press callback the timer never starts, so update leaves the gauge alone.
    if (LongPress_Calc) button_down_flag = true;
}

void Common_Item_frame::Push_Up() {
    button_down_flag = false;
    button_down_cnt = 0.0f;
    if (Push_box_obj) Push_box_obj->fill.amount = 0.0f;
}

void Common_Item_frame::Click() {
    if (Click_Calc) Click_Calc();
}

void Common_Item_frame::update() {
    if (!button_down_flag) return;
    button_down_cnt += engine::time::delta();
    // The press must last the wait and the fill time together. With a wait of 0.2 and a fill time
    // of 0.5, for example, the gauge is half full at 0.45 and the callback fires at 0.7.
    if (button_down_cnt >= button_down_time + button_down_wait_time) {
        // Lowering the flag before the callback makes one press fire once; another needs a new
        // Push_Down.
        button_down_flag = false;
        button_down_cnt = 0.0f;
        if (LongPress_Calc) LongPress_Calc(Item_knd);
    }
    if (Push_box_obj) Push_box_obj->fill.amount = (button_down_cnt - button_down_wait_time) / button_down_time;
}
