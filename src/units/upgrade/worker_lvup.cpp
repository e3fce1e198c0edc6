/*
 * Drives two staff screens, one spending tickets on levels and one spending items on a higher
 * level cap. Both take the staff member from the first slot of Worker_List's shared selection,
 * which Ini empties and the staff list fills. Button handlers change pending counts and raise
 * flags, update redraws from them, and an order goes to upgrade::apply only in Click_Decision.
 * Sel_END_Reflesh_flag is the common signal to start over: the list raises it on closing, both Ini
 * methods raise it, and so does a successful cap raise; the update that handles it drops the
 * pending counts.
 */
#include "units/upgrade/worker_lvup.h"

#include <algorithm>

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "units/upgrade/worker_list.h"

using CHAR_DATA_cafe::WORKER_KND;

namespace {

// A result other than None guarantees that the record exists and that the member has appeared.
// Add_use_ticket and Click_LV_val_button use the record without a null check on the strength of
// this.
WORKER_KND selected_worker() {
    const auto& sel = Worker_List::Sel_Worker_knd;
    if (sel.empty() || sel.front() == WORKER_KND::None) return WORKER_KND::None;
    auto r = SAVE_DAT_scr::WORKER_DAT(sel.front());
    return r && r->app_flag ? sel.front() : WORKER_KND::None;
}

// Ini must have set up the single slot beforehand, as Active_List does not change the selection; a
// member chosen earlier is still marked when the list is opened again. Outside the scene, with no
// list, nothing happens.
void open_staff_list() {
    if (Worker_List::instance) Worker_List::instance->Active_List();
}

}  // namespace

// Staff level-up.

WORKER_KND Worker_Lvup::chosen() const {
    return selected_worker();
}

void Worker_Lvup::awake() {
    Ticket_knd = upgrade::TICKET_KND;
    Ticket_val = upgrade::TICKET_VAL;
    // There is one pending count per count widget. Until this has run the vector is empty and
    // Add_use_ticket turns every index away.
    Ticket_num.assign(Ticket_num_text.size(), 0);
    Reflash_ticket_val = true;
    if (EXP_debug_text) {
        std::string text = EXP_debug_text->text();
        std::int32_t sum = 0;
        for (std::int32_t lv = 0; lv <= 9; ++lv) {
            // The running sum starts at level 1: the need of level 0 is printed but not added, so
            // the entry for level 3 shows the needs of 1, 2 and 3 together.
            if (lv >= 1) sum += CHAR_DATA_cafe::Need_LVup_exp(lv);
            text += base::cformat("{0}:{1}({2})\n", lv, CHAR_DATA_cafe::Need_LVup_exp(lv), sum);
        }
        EXP_debug_text->text(text);
    }
}

void Worker_Lvup::Ini() {
    Worker_List::INI_Worker_Sel(Worker_List::LIST_KND::UPGRADE, 1, std::nullopt);
    // The selection has just been emptied, so raising the list-closed flag makes the next update
    // show the empty state and zero the tickets.
    Worker_List::Sel_END_Reflesh_flag = true;
    Reflash_ticket_val = true;
}

void Worker_Lvup::Click_Sel_Worker() {
    open_staff_list();
    SE_control::Start_SE(SE_control::SE_KND::COOKING_MENU_02);
}

void Worker_Lvup::Down_Ticket_plus_button(int i) {
    // The press only records which ticket is held and in which direction; update does the
    // counting, so that the first step and the repeats share one path.
    Ticket_down_num = i;
    Down_flag = true;
    Plus_flag = true;
}

void Worker_Lvup::Down_Ticket_minus_button(int i) {
    Ticket_down_num = i;
    Down_flag = true;
    Plus_flag = false;
}

void Worker_Lvup::Up_Ticket_plus_button() {
    Down_flag = false;
    Plus_flag = true;
}

void Worker_Lvup::Up_Ticket_minus_button() {
    Down_flag = false;
    Plus_flag = false;
}

void Worker_Lvup::Add_use_ticket(int i, int add) {
    const auto w = chosen();
    if (w == WORKER_KND::None) return;
    if (i < 0 || i >= static_cast<int>(Ticket_num.size()) || i >= static_cast<int>(Ticket_knd.size())) return;
    auto r = SAVE_DAT_scr::WORKER_DAT(w);
    // Only adding is blocked once the previewed level reaches the cap, so tickets can still be
    // taken back there. buff_LV is the result of the latest preview, not the level in the record.
    if (add > 0 && buff_LV >= r->LV_cap) return;
    auto& n = Ticket_num.at(static_cast<std::size_t>(i));
    const auto before = n;
    // The count stays between zero and the stock: with 3 owned and 3 pending, another plus leaves
    // 3, and the comparison with the earlier count then keeps the button silent.
    n = std::clamp(n + add, 0, SAVE_DAT_scr::get_ITEM_NORMAL(Ticket_knd.at(static_cast<std::size_t>(i))));
    Reflash_ticket_val = true;
    // The preview follows at once, so that a held plus stops at the cap within the same frame's rule.
    preview();
    if (n != before) SE_control::Start_SE(add >= 1 ? SE_control::SE_KND::BUTTON_02 : SE_control::SE_KND::BUTTON_03);
}

void Worker_Lvup::Click_Decision() {
    // TOTAL_EXP comes from the latest preview and is zero when nobody is chosen. It is also zeroed
    // after a commit, so a second tap before the next preview stops here.
    if (TOTAL_EXP <= 0) return;
    upgrade::StaffLevel order{.worker = chosen()};
    for (std::size_t i = 0; i < order.tickets.size() && i < Ticket_num.size(); ++i) order.tickets.at(i) = Ticket_num[i];
    // A value returned by apply is a refusal with its reason. The pending counts are then kept, so
    // the player's choice stays on the screen.
    if (auto no = upgrade::apply(order)) {
        base::log::warningf("店員LVup：{}", no->text);
        return;
    }
    std::fill(Ticket_num.begin(), Ticket_num.end(), 0);
    TOTAL_EXP = 0;
    buff_LV = 0;
    leftover_EXP = 0;
    Reflash_ticket_val = true;
    // The record is read again here so that the new level shows at once; the raised flag lets the
    // next update redraw the counts and gauges.
    show_worker();
    if (Upgrade_Eff_obj) Upgrade_Eff_obj->play(1.5f);
    SE_control::Start_SE(SE_control::SE_KND::WORKER_LVUP);
}

void Worker_Lvup::Click_Return_Button() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    if (Assembly_main_obj) Assembly_main_obj->Go_Worker_Upgrade();
}

// Shared by show_worker and by preview when no level is gained, so both write the same text for an
// unchanged member.
std::string Worker_Lvup::plain_state() const {
    const auto w = chosen();
    auto r = SAVE_DAT_scr::WORKER_DAT(w);
    auto m = CHAR_DATA_cafe::Out_Worker_base_dat(w);
    if (!r || !m) return "";
    return base::cformat("LV.{0:D2}({1:D2})\n移動速度:{2}\n調理速度:{3}\n洗浄速度:{4}", r->LV, r->LV_cap,
                         m->get_MOVE_SPD(r->LV), m->get_COOK_SPD(r->LV), m->get_WASH_SPD(r->LV));
}

void Worker_Lvup::show_worker() {
    const auto w = chosen();
    auto r = w == WORKER_KND::None ? nullptr : SAVE_DAT_scr::WORKER_DAT(w);
    auto m = CHAR_DATA_cafe::Out_Worker_base_dat(w);
    if (r && m) {
        if (Worker_img) {
            Worker_img->object().set_active(true);
            upgrade::place_worker_picture(*Worker_img, w, 1.0f, {0.0f, 120.0f});
        }
        upgrade::set_text(Worker_name_text, base::cformat("{0}", r->custom_name));
        upgrade::set_text(Worker_root_text, base::cformat("{0}", m->root_name));
        upgrade::set_text(Worker_state_text, plain_state());
        // On this screen Lock_img stands for nobody being chosen; it does not reflect the
        // Lock_flag of the record.
        upgrade::show(Lock_img, false);
    } else {
        if (Worker_img) Worker_img->object().set_active(false);
        upgrade::set_text(Worker_name_text, "");
        upgrade::set_text(Worker_root_text, "");
        upgrade::set_text(Worker_state_text, "");
        upgrade::show(Lock_img, true);
    }
}

void Worker_Lvup::preview() {
    const auto w = chosen();
    auto r = w == WORKER_KND::None ? nullptr : SAVE_DAT_scr::WORKER_DAT(w);
    auto m = CHAR_DATA_cafe::Out_Worker_base_dat(w);
    // The arrow appears only with something pending: 5 owned and 2 pending read 5→3, while none
    // pending shows the plain stock.
    auto stock_text = [this](std::size_t i) {
        const auto have = SAVE_DAT_scr::get_ITEM_NORMAL(Ticket_knd.at(i));
        const auto n = i < Ticket_num.size() ? Ticket_num[i] : 0;
        return n < 1 ? base::cformat("所持数:{0}", have) : base::cformat("所持数:{0}→{1}", have, have - n);
    };
    if (!r || !m) {
        // With nobody chosen the stock is still listed. The zero total also keeps Click_Decision
        // from going any further.
        TOTAL_EXP = 0;
        buff_LV = 0;
        for (std::size_t i = 0; i < Ticket_num_text.size() && i < Ticket_knd.size(); ++i) {
            upgrade::set_text(Ticket_have_text.at(i),
                              base::cformat("所持数:{0}", SAVE_DAT_scr::get_ITEM_NORMAL(Ticket_knd[i])));
            upgrade::set_text(Ticket_num_text.at(i), "0");
        }
        if (EXP_gauge) EXP_gauge->fill.amount = 0.0f;
        if (EXP_gauge_base) EXP_gauge_base->fill.amount = 0.0f;
        upgrade::set_text(Total_LV_text, "");
        upgrade::set_text(Total_EXP_text, "");
        return;
    }
    upgrade::StaffLevel order{.worker = w};
    for (std::size_t i = 0; i < order.tickets.size() && i < Ticket_num.size(); ++i) order.tickets.at(i) = Ticket_num[i];
    // The qualified name is required, because a plain preview here would find this member
    // function. The order is built as in Click_Decision, so the figures shown belong to the same
    // tickets that would be spent.
    const auto p = upgrade::preview(order);
    TOTAL_EXP = p.total_exp;
    buff_LV = p.LV;
    leftover_EXP = p.leftover;
    for (std::size_t i = 0; i < Ticket_num_text.size() && i < Ticket_num.size(); ++i) {
        upgrade::set_text(Ticket_num_text.at(i), base::cformat("{0}", Ticket_num[i]));
        upgrade::set_text(Ticket_have_text.at(i), stock_text(i));
    }
    if (buff_LV == r->LV)
        upgrade::set_text(Total_LV_text, base::cformat("LV.{0:D2}({1:D2})", r->LV, r->LV_cap));
    else
        upgrade::set_text(Total_LV_text, base::cformat("LV.{0:D2}→<color=#50fcffff>{1:D2}</color>({2:D2})", r->LV,
                                                       buff_LV, r->LV_cap));
    // The need is looked up for the previewed level and serves as a divisor below, so it must not
    // be zero for a level under the cap.
    if (buff_LV < r->LV_cap) {
        const auto need = CHAR_DATA_cafe::Need_LVup_exp(buff_LV);
        upgrade::set_text(Total_EXP_text, base::cformat("{0:#,0}/{1:#,0}", leftover_EXP, need));
        if (EXP_gauge_base) {
            EXP_gauge_base->color = theme::Color{86.0f / 255.0f, 226.0f / 255.0f, 92.0f / 255.0f, 1.0f};
            // The base gauge shows the experience already in the record and the other one what is
            // left after the tickets. With a need of 100, 30 in the record and a leftover of 70,
            // they stand at 0.3 and 0.7. Once a level is gained the recorded experience belongs to
            // a lower level, so the base drops to zero.
            EXP_gauge_base->fill.amount =
                buff_LV == r->LV ? static_cast<float>(r->exp) / static_cast<float>(CHAR_DATA_cafe::Need_LVup_exp(r->LV))
                                 : 0.0f;
        }
        if (EXP_gauge) {
            EXP_gauge->color = theme::Color{1.0f, 1.0f, 0.0f, 1.0f};
            EXP_gauge->fill.amount = static_cast<float>(leftover_EXP) / static_cast<float>(need);
        }
    } else {
        upgrade::set_text(Total_EXP_text, "LV MAX");
        if (EXP_gauge) {
            EXP_gauge->color = theme::Color{1.0f, 0.0f, 0.0f, 1.0f};
            EXP_gauge->fill.amount = 1.0f;
        }
        if (EXP_gauge_base) EXP_gauge_base->fill.amount = 0.0f;
    }
    if (buff_LV > r->LV) {
        upgrade::set_text(
            Worker_state_text,
            base::cformat(
                "LV.{0:D2}→<color=#50fcffff>{1:D2}</color>({2:D2})\n移動速度:{3}→<color=#50fcffff>{4}</color>\n"
                "調理速度:{5}→<color=#50fcffff>{6}</color>\n洗浄速度:{7}→<color=#50fcffff>{8}</color>",
                r->LV, buff_LV, r->LV_cap, m->get_MOVE_SPD(r->LV), m->get_MOVE_SPD(buff_LV), m->get_COOK_SPD(r->LV),
                m->get_COOK_SPD(buff_LV), m->get_WASH_SPD(r->LV), m->get_WASH_SPD(buff_LV)));
    } else {
        // Taking tickets back can undo a previewed gain, so the plain text has to be written again
        // here.
        upgrade::set_text(Worker_state_text, plain_state());
    }
}

void Worker_Lvup::update() {
    // This comes first so that counts picked for the previous member are gone before a held button
    // or the preview uses them. Clearing the flag consumes the signal for other pollers too.
    if (Worker_List::Sel_END_Reflesh_flag) {
        show_worker();
        std::fill(Ticket_num.begin(), Ticket_num.end(), 0);
        Reflash_ticket_val = true;
        Worker_List::Sel_END_Reflesh_flag = false;
    }
    if (Down_flag && Ticket_down_num >= 0) {
        const int step = Plus_flag ? 1 : -1;
        // A zero counter marks the first frame of a press, which counts at once. Repeats begin
        // after 0.5 seconds; setting the counter back to 0.48 then leaves 0.02 to the next one,
        // which at 60 frames per second is every second frame.
        if (Down_cnt == 0.0f) Add_use_ticket(Ticket_down_num, step);
        Down_cnt += engine::time::delta();
        if (Down_cnt >= 0.5f) {
            Add_use_ticket(Ticket_down_num, step);
            Down_cnt = 0.48f;
        }
    } else {
        Down_cnt = 0.0f;
    }
    // Drawing comes last, so changes made above appear in the same frame.
    if (Reflash_ticket_val) {
        preview();
        Reflash_ticket_val = false;
    }
}

// Level-cap raise.

WORKER_KND Worker_LvMAXup::chosen() const {
    return selected_worker();
}

void Worker_LvMAXup::Ini() {
    Worker_List::INI_Worker_Sel(Worker_List::LIST_KND::UPGRADE, 1, std::nullopt);
    Use_item_val = 0;
    Reflash_item_val = true;
    Worker_List::Sel_END_Reflesh_flag = true;
}

void Worker_LvMAXup::Click_Sel_Worker() {
    open_staff_list();
}

void Worker_LvMAXup::Click_LV_val_button(bool plus_flag) {
    const auto w = chosen();
    if (w == WORKER_KND::None) return;
    auto r = SAVE_DAT_scr::WORKER_DAT(w);
    if (plus_flag) {
        // Both the stock and the highest cap limit the count. If STAFF_CAP_MAX were 100, a cap of
        // 98 would accept two items: 98 and 99 pass the test against 99, and 100 does not.
        if (Use_item_val < SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_DATA::ITEM_KND::WORKER_LVUP) &&
            r->LV_cap + Use_item_val <= upgrade::STAFF_CAP_MAX - 1)
            ++Use_item_val;
    } else if (Use_item_val > 0) {
        --Use_item_val;
    }
    Reflash_item_val = true;
}

void Worker_LvMAXup::Click_Decision() {
    // A count of 0 (nothing chosen, or a second tap after the commit) is refused by the rule and changes nothing.
    if (upgrade::apply(upgrade::StaffCap{.worker = chosen(), .items = Use_item_val})) return;
    Use_item_val = 0;
    // The list-closed path is reused to redraw the member with the raised cap and the reduced
    // stock.
    Worker_List::Sel_END_Reflesh_flag = true;
}

void Worker_LvMAXup::Click_Return_Button() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    if (Assembly_main_obj) Assembly_main_obj->Go_Worker_Upgrade();
}

void Worker_LvMAXup::update() {
    const auto w = chosen();
    auto r = w == WORKER_KND::None ? nullptr : SAVE_DAT_scr::WORKER_DAT(w);
    auto m = CHAR_DATA_cafe::Out_Worker_base_dat(w);
    if (Worker_List::Sel_END_Reflesh_flag) {
        if (r && m) {
            if (Worker_img) {
                Worker_img->object().set_active(true);
                upgrade::place_worker_picture(*Worker_img, w, 1.0f, {0.0f, 0.0f});
            }
            upgrade::set_text(Worker_name_text, base::cformat("{0}", r->custom_name));
            upgrade::set_text(Worker_status_text,
                              base::cformat("参照元:{0}\nLV:{1}\nLV上限:{2}", m->root_name, r->LV, r->LV_cap));
        } else {
            // Nobody chosen: the placeholder stands in the well.
            if (Worker_img) {
                // Unlike the level-up screen, which hides its picture, this one stays active with
                // the placeholder, so size, scale and position are reset from whatever the last
                // staff picture used.
                Worker_img->object().set_active(true);
                Worker_img->picture = Load_Asset::None_img;
                Worker_img->object().size = {320.0f, 320.0f};
                Worker_img->object().scale = glm::vec3(1.0f);
                Worker_img->object().position = glm::vec3(0.0f);
            }
            upgrade::set_text(Worker_name_text, "");
            upgrade::set_text(Worker_status_text, "参照元:\nLV\nLV上限:");
        }
        Worker_List::Sel_END_Reflesh_flag = false;
        // Raised after the member block and before the item block, so the item texts follow the
        // new member in this same frame.
        Reflash_item_val = true;
        Use_item_val = 0;
    }
    if (Reflash_item_val) {
        // The stock is read only when the flag is up, so whatever changes it must raise the flag.
        // With 5 items, 2 pending and a cap of 30 the texts read 05→03 and 30→32.
        const auto have = SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_DATA::ITEM_KND::WORKER_LVUP);
        upgrade::set_text(Item_name_text,
                          base::cformat("レベル上昇アイテム\n{0:D2}→{1:D2}", have, have - Use_item_val));
        upgrade::set_text(Item_LV_text, r ? base::cformat("LV上限\n{0:D2}→{1:D2}", r->LV_cap, r->LV_cap + Use_item_val)
                                          : std::string("LV上限\n00→00"));
        Reflash_item_val = false;
    }
}
