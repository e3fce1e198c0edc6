#include "units/item_cell.h"

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/spell_records.h"
#include "catalog/spells/spell_totals.h"
#include "catalog/stages/stage_missions.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "shell/asset_lists.h"
#include "story/tree/story_tree.h"

namespace units {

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

Spell_State::ELEMENT_KND first_element(Spell_State::SPELL_KND spell) {
    auto elements = Spell_State::Out_Total_element_knd(spell);
    return elements.empty() ? Spell_State::ELEMENT_KND::None : elements.front();
}

void set_text(engine::Ref<engine::Text>& t, std::string value) {
    if (t) t->text(std::move(value));
}

void show(engine::Ref<engine::Object>& o, bool value) {
    if (o) o->set_active(value);
}

}  // namespace
}  // namespace units

void Common_Item_frame::Setup(const ITEM_DATA::ITEM_DAT_T& item_dat, bool seal_flag, bool rate_flag,
                              const std::string& rate_text) {
    if (DISC_MASK) {
        DISC_MASK->enabled(false);
        DISC_MASK->object().scale = glm::vec3(1.0f);
    }
    units::show(DISC_frame, false);

    if (Item_Num_text) {
        Item_Num_text->object().set_active(item_dat.Num >= 2);
        if (item_dat.Num >= 2) Item_Num_text->text(base::cformat("×{0}", item_dat.Num));
    }
    units::show(Cross_img, seal_flag);
    if (rate_flag && item_dat.Rate != 0.0f) {
        units::show(Rate_frame, true);
        units::set_text(Rate_text, rate_text.empty() ? base::cformat("{0}％", item_dat.Rate) : rate_text);
    } else {
        units::show(Rate_frame, false);
    }

    auto set_icon = [this](engine::PictureRef picture) {
        if (Item_img_obj) Item_img_obj->picture = std::move(picture);
    };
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
        set_icon(Load_Asset::Get_Spell_Chip_img(units::first_element(Spell_knd)));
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
    Setup(item, false, false, "");
}

void Common_Item_frame::Push_Down() {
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
    if (button_down_cnt >= button_down_time + button_down_wait_time) {
        button_down_flag = false;
        button_down_cnt = 0.0f;
        if (LongPress_Calc) LongPress_Calc(Item_knd);
    }
    if (Push_box_obj) Push_box_obj->fill.amount = (button_down_cnt - button_down_wait_time) / button_down_time;
}

void Common_Mission_frame::SetUp(const STAGE_DAT::STAGE_DAT_T& stage_dat, GAME_DATA::DIFF_KND diff_knd,
                                 int Mission_num) {
    auto list = stage_dat.Mission_dat.find(diff_knd);
    if (list == stage_dat.Mission_dat.end() || Mission_num < 0 ||
        Mission_num >= static_cast<int>(list->second.size())) {
        base::log::warningf("Common_Mission_frame: no mission {0} on {1}", Mission_num, stage_dat.name);
        return;
    }
    const auto& r = list->second.at(static_cast<std::size_t>(Mission_num));
    const auto* mission = STAGE_DAT::Out_Mission_dat(r.Mission_knd);
    if (Mission_name) Mission_name->text(base::cformat("{0}", mission ? mission->Name : std::string()));
    if (Item_img) {
        if (r.Item_dat.Item_knd != ITEM_DATA::ITEM_KND::None) {
            Item_img->picture = Load_Asset::Get_Item_img(r.Item_dat.Item_knd);
            Item_img->set_native_size();
            auto dat = ITEM_DATA::Out_Item_knd_dat(r.Item_dat.Item_knd);
            Item_img->object().scale = glm::vec3(dat ? dat->Icon_scale : 1.0f);
        }
        if (r.Item_dat.Spell_knd != Spell_State::SPELL_KND::None) {
            Item_img->picture = Load_Asset::Get_Spell_Chip_img(units::first_element(r.Item_dat.Spell_knd));
            Item_img->set_native_size();
            Item_img->object().scale = glm::vec3(1.0f);
        }
    }
    if (Reward_Num_text) Reward_Num_text->text(base::cformat("×{0}", r.Item_dat.Num));

    bool cleared = false;
    auto save = STORY_DAT::Now_STAGE_save();
    const auto d = static_cast<std::size_t>(diff_knd);
    if (save && d < save->mission_clear_flag.size())
        cleared = save->mission_clear_flag.at(d).at(static_cast<std::size_t>(Mission_num));
    if (Clear_img) Clear_img->object().set_active(cleared);
    if (cleared && Clear_text) Clear_text->text("達成済み");
}

void Common_Mission_frame::Set_Clear_Mission() {
    if (Clear_img) Clear_img->object().set_active(true);
    if (Clear_text) Clear_text->text("達成");
    Clear_eff_flag = true;
    Clear_eff_cnt = 0.0f;
}

void Common_Mission_frame::update() {
    if (!Clear_eff_flag) return;
    const float t = Clear_eff_cnt;
    if (Clear_img) {
        Clear_img->object().scale = glm::vec3(5.0f - 8.0f * t);
        Clear_img->color = {1.0f, 0.0f, 0.0f, 2.0f * t};
    }
    Clear_eff_cnt += engine::time::delta();
    if (Clear_eff_cnt >= 0.5f) {
        if (Clear_img) {
            Clear_img->object().scale = glm::vec3(1.0f);
            Clear_img->color = {1.0f, 0.0f, 0.0f, 1.0f};
        }
        Clear_eff_flag = false;
        Clear_eff_cnt = 0.0f;
    }
}
