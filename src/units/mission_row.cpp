/*
 * Fills a mission row from the stage's mission list and animates its clear mark. SetUp() looks up
 * the mission and its reward, then reads the saved clear flags to show or hide the mark.
 * Set_Clear_Mission() shows the mark for a fresh clear and starts a half-second effect, which
 * update() carries on frame by frame through Clear_eff_flag and Clear_eff_cnt.
 */
#include "units/mission_row.h"

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/spell_totals.h"
#include "catalog/stages/stage_missions.h"
#include "engine/scene/time.h"
#include "record/record_parts.h"
#include "shell/asset_lists.h"
#include "story/tree/story_tree.h"
#include "ui/theme.h"

void Common_Mission_frame::SetUp(const STAGE_DAT::STAGE_DAT_T& stage_dat, GAME_DATA::DIFF_KND diff_knd,
                                 int Mission_num) {
    auto list = stage_dat.Mission_dat.find(diff_knd);
    // Must come before the list is used; on failure the row keeps what it showed before.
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
        // Tested after the item, so a spell chip wins if a reward names both.
        if (r.Item_dat.Spell_knd != Spell_State::SPELL_KND::None) {
            Item_img->picture = Load_Asset::Get_Spell_Chip_img(Spell_State::chip_element(r.Item_dat.Spell_knd));
            Item_img->set_native_size();
            // An item shown earlier may have left its own catalogue scale on the icon.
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
        // Shrinks from 5 to 1 while fading in: at 0.25 s the scale is 3 and the alpha 0.5, at 0.5
        // s they are 1 and 1.
        Clear_img->object().scale = glm::vec3(5.0f - 8.0f * t);
        Clear_img->color = theme::coral.with_alpha(2.0f * t);
    }
    Clear_eff_cnt += engine::time::delta();
    if (Clear_eff_cnt >= 0.5f) {
        // Frames rarely land exactly on 0.5 s, so the end state is set outright.
        if (Clear_img) {
            Clear_img->object().scale = glm::vec3(1.0f);
            Clear_img->color = theme::coral;
        }
        Clear_eff_flag = false;
        Clear_eff_cnt = 0.0f;
    }
}
