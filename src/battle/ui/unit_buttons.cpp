#include "battle/ui/unit_buttons.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "battle/core/battle_data.h"
#include "battle/ui/battle_hooks.h"
#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_records.h"
#include "engine/scene/time.h"
#include "engine/widgets/layout.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"

namespace battle_ui {

namespace {

constexpr float PI = 3.14159265f;
// The portrait column: from just under the screen's top edge down to the action panel, which holds the bottom 250;
// and the least room between two cards of a crowded column, enough for the frame around the card of the unit in turn.
constexpr float COLUMN_TOP = 446.0f, COLUMN_FOOT = -200.0f, CARD_GAP = 6.0f;

engine::PictureRef sprite(const std::string& address) {
    auto it = Load_Asset::Address_Sprite.find(address);
    return it != Load_Asset::Address_Sprite.end() && it->second ? it->second->picture : nullptr;
}

float share(float v, float max) {
    return max > 0.0f ? v / max : 0.0f;
}

}  // namespace

std::string damage_sum_text(std::int32_t d, std::int32_t m) {
    std::string hp = d < 0 ? base::cformat("<color=#ff0000>{0}</color> ", base::thousands(d))
                           : base::cformat("<color=#00ff00>+{0}</color> ", base::thousands(d));
    const std::string max = m < 0 ? base::cformat("<color=#ffff00>{0}</color>", base::thousands(m))
                                  : base::cformat("<color=#00ffff>+{0}</color>", base::thousands(m));
    if (m != 0 && d != 0) return hp + max;
    if (m != 0) return max + " ";
    if (d != 0) return hp;
    return "";
}

// --- One button ---

void Unit_Button::start() {
    Damage_val = Max_val = 0;
    if (Damage_text) Damage_text->object().set_active(false);
    if (HP_Damage_val) HP_Damage_val->fill.amount = 0.0f;
    if (MP_Damage_val) MP_Damage_val->fill.amount = 0.0f;
    if (HP_Death_icon) HP_Death_icon->set_active(false);
}

void Unit_Button::Calc_XY() {
    const glm::vec2 off = enemy_flag ? -decision_xy : decision_xy;
    object().position = {base_XYZ.x + off.x, base_XYZ.y + off.y, 0.0f};
}

void Unit_Button::Draw_scale(float s) {
    object().scale = {s, s, 1.0f};
    if (kept_texts.empty())
        for (engine::Text* t : {HP_text.get(), Damage_text.get()})
            if (t)
                kept_texts.push_back({engine::Ref<engine::Text>(t), t->style().size, t->style().min_size,
                                      t->style().max_size, t->object().size.y});
    for (const KeptText& k : kept_texts) {
        if (!k.text) continue;
        auto& st = k.text->style();
        // Glyphs are made at whole pixel sizes: rounded up, so that none is drawn under its size.
        st.size = std::ceil(k.size / s);
        st.min_size = std::ceil(k.min_size / s);
        st.max_size = std::ceil(k.max_size / s);
        // A pixel to spare, so that rounding never makes the line a hair too tall for its box.
        k.text->object().size.y = (k.height + 1.0f) / s;
    }
    fit_damage_text();
}

void Unit_Button::fixed_update() {
    if (!button_Unit || !battle) return;
    const Unit& u = *button_Unit;
    // The unit in turn's button slides toward the middle by up to a fifth of its width, 5 units a tick.
    const bool in_turn =
        battle->Battle_Phase != GameManager_BATTLE::BATTLE_PHASE::TURN_BEGIN && battle->Now_Battle_unit() == &u;
    decision_xy.x = base::limit(decision_xy.x + (in_turn ? 5.0f : -5.0f), 0.0f, SLIDE_SHARE * object().size.x);
    decision_xy.y = 0.0f;
    Calc_XY();

    // Buffs: the entry in turn every two seconds; one or two turns left pulse.
    if (Buff_frame) Buff_frame->object().set_active(!buff_icon_list.empty() && u.survive_flag());
    if (!buff_icon_list.empty()) {
        Buff_cnt -= engine::time::fixed_delta();
        const auto& shown = buff_icon_list.at(static_cast<std::size_t>(now_buff) % buff_icon_list.size());
        const float a = shown.cnt == 2   ? 1.0f + 0.5f * std::sin(2.0f * PI * Buff_cnt)
                        : shown.cnt == 1 ? 1.0f + 0.5f * std::sin(5.0f * PI * Buff_cnt)
                                         : 1.0f;
        if (Buff_icon) Buff_icon->color.a = std::min(a, 1.0f);
        if (Buff_cnt < 0.0f) {
            now_buff = (now_buff + 1) % static_cast<std::int32_t>(buff_icon_list.size());
            Buff_cnt = static_cast<float>(BUFF_ICON_CHANGE_TIME);
            draw_buff(buff_icon_list.at(static_cast<std::size_t>(now_buff)), false);
        }
    }

    // Gauges and numbers.
    const float max_hp = static_cast<float>(u.st.MAX_HP), max_mp = static_cast<float>(u.st.MAX_MP);
    if (HP_val) HP_val->fill.amount = share(static_cast<float>(u.st.HP), max_hp);
    if (HP_MAX_val) HP_MAX_val->fill.amount = share(static_cast<float>(u.st.NOW_MAX_HP), max_hp);
    if (HP_text) HP_text->text(base::thousands(u.st.HP));
    if (MP_val) MP_val->fill.amount = share(static_cast<float>(u.st.MP), max_mp);
    if (MP_MAX_val) MP_MAX_val->fill.amount = share(static_cast<float>(u.st.NOW_MAX_MP), max_mp);
    if (MP_text) MP_text->text(base::thousands(u.st.MP));

    // Previews of the action being aimed: the share it would take, pulsing; the mark when it would fell the unit.
    const float t = button_cnt;
    const bool alive = u.survive_flag();
    if (HP_Damage_val) {
        const bool on = alive && u.Expect_HP_flag;
        const float f = on ? share(max_hp - static_cast<float>(u.Expect_HP_val), max_hp) : 0.0f;
        HP_Damage_val->object().set_active(on);
        HP_Damage_val->fill.amount = f;
        if (f > 0.0f) HP_Damage_val->color = {1, 1, 0, 0.5f + 0.5f * std::sin(2.0f * PI * t)};
        if (HP_Death_icon) {
            if (!on || f <= 0.0f) HP_Death_icon->set_active(false);
            if (on && f >= 1.0f) {
                HP_Death_icon->set_active(true);
                if (auto* img = HP_Death_icon->get<engine::Image>())
                    img->color = {1, 0, 0, 0.5f + 0.5f * std::sin(5.0f * PI * t)};
            }
        }
    }
    if (MP_Damage_val) {
        const bool on = alive && u.Expect_MP_flag;
        const float f = on ? share(max_mp - static_cast<float>(u.Expect_MP_val), max_mp) : 0.0f;
        MP_Damage_val->object().set_active(on && f > 0.0f);
        MP_Damage_val->fill.amount = f;
        MP_Damage_val->color = {1, 1, 0, 0.5f + 0.5f * std::sin(2.0f * PI * t)};
    }
}

void Unit_Button::update() {
    if (!button_Unit) return;
    const float dt = engine::time::delta();
    if (Death_icon) Death_icon->set_active(!button_Unit->survive_flag() || button_Unit->Escape_flag);
    // Long press: the cover fills from 0.2 s, the status window opens at 0.7 s while the finger is still down.
    if (push_flag) {
        push_cnt += dt;
        if (Cover_img) Cover_img->fill.amount = (push_cnt - push_start_time) / (push_end_time - push_start_time);
        if (push_cnt >= push_end_time) {
            push_flag = false;
            push_cnt = 0.0f;
            if (Cover_img) Cover_img->fill.amount = 0.0f;
            Unit_Button_Base::Setup_Status_Window(*button_Unit);
        }
    } else {
        push_cnt = 0.0f;
        if (Cover_img) Cover_img->fill.amount = 0.0f;
    }
    button_cnt += dt;
}

void Unit_Button::Push_down() {
    push_cnt = 0.0f;
    if (battle && battle->Battle_Phase == GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN) push_flag = true;
}

void Unit_Button::Push_up() {
    // The count stays for the click that follows.
    push_flag = false;
}

void Unit_Button::Click_buttou() {
    // A press of 0.2 s or more is never a click.
    if (push_cnt < push_start_time && button_Unit) Unit_Button_Base::Click_Unit_buttou(*button_Unit);
}

void Unit_Button::Add_Damage_text(std::int32_t amount, bool max_hp) {
    (max_hp ? Max_val : Damage_val) += amount;
    const auto text = damage_sum_text(Damage_val, Max_val);
    if (text.empty() || !Damage_text) return;
    Damage_text->text(text);
    fit_damage_text();
    Damage_text->object().set_active(true);
}

void Unit_Button::fit_damage_text() {
    if (!Damage_text || Damage_room <= 0.0f) return;
    engine::Text& t = *Damage_text;
    // Its width as drawn: the trailing blank of the HP part draws nothing, the rim stands out on both sides.
    const std::string_view shown = base::trim(t.text());
    float need = 0.0f;
    if (engine::render::Fonts::ready() && !shown.empty())
        need = engine::render::Text(shown, t.style()).preferred_width() + 2.0f * (t.style().outline_width + 1.0f);
    // Its right and lower edges stay put: a longer sum grows toward the icon, a smaller card's taller box upward.
    engine::Object& box = t.object();
    box.size.x = base::limit(need, Damage_room, std::max(Damage_room, Damage_most));
    if (auto* a = box.get<engine::Anchor>()) a->offset = Damage_corner + glm::vec2{-box.size.x, box.size.y} / 2.0f;
}

void Unit_Button::Delete_Damage_text() {
    Damage_val = Max_val = 0;
    if (!Damage_text) return;
    Damage_text->text("0");
    Damage_text->object().set_active(false);
}

void Unit_Button::Reset_buff_img() {
    buff_icon_list.clear();
    now_buff = 0;
    Buff_cnt = 0.0f;
    if (!button_Unit) return;
    for (auto k : base::enum_values<Spell_State::BUFF_KND>())
        if (const auto b = button_Unit->Out_Buff_dat(k); b.val != 0) buff_icon_list.push_back({k, b.val, b.cnt});
    if (!buff_icon_list.empty()) draw_buff(buff_icon_list.front(), true);
}

void Unit_Button::draw_buff(const Buff_icon_dat_T& b, bool signed_value) {
    if (Buff_icon) Buff_icon->picture = sprite(base::cformat("Img/Battle/Buff/Buff_{0}.jpg", base::enum_name(b.knd)));
    if (Buff_frame) Buff_frame->color = b.val > 0 ? theme::jade : theme::coral;
    if (Buff_val_obj)
        Buff_val_obj->text(signed_value ? base::cformat("{0:D2}", b.val) : base::cformat("{0}", std::abs(b.val)));
}

// --- The bar ---

Unit_Button* Unit_Button_Base::Get_Unit_Button(const Unit& unit) {
    for (auto* list : {&F_BUTTON, &E_BUTTON})
        for (auto& b : *list)
            if (b && b->button_Unit == &unit) return b.get();
    return nullptr;
}

void Unit_Button_Base::Set_button_XY() {
    if (F_BUTTON.empty() || !F_BUTTON.front()) return;
    const glm::vec2 size = F_BUTTON.front()->object().size;
    Button_height = 90.0f;
    Button_width = 90.0f * size.x / size.y;
    // Rows of 90 from the top edge down, flush with the side edges. The action panel holds the bottom, so a side with
    // more units than fit shares the column's height among its rows and draws each card smaller to fit its row, a
    // gap kept between them: every card's number and gauges stay whole, and the card of the unit in turn can slide
    // out and be framed without covering its neighbours. One column each side keeps the field and the top bar clear.
    auto lay = [this, size](std::vector<engine::Ref<Unit_Button>>& list, float side) {
        const float row = list.empty()
                              ? Button_height
                              : std::min(Button_height, (COLUMN_TOP - COLUMN_FOOT) / static_cast<float>(list.size()));
        const float s = std::min(1.0f, (row - CARD_GAP) / size.y);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[i]->Draw_scale(s);
            list[i]->base_XYZ = {side * (800.0f - Button_width / 2.0f + (1.0f - s) * size.x / 2.0f),
                                 COLUMN_TOP - s * size.y / 2.0f - row * static_cast<float>(i), 0.0f};
            list[i]->Calc_XY();
        }
    };
    lay(F_BUTTON, -1.0f);
    lay(E_BUTTON, 1.0f);
}

float Unit_Button_Base::column_inner_edge() {
    float edge = 800.0f;
    for (const auto* list : {&F_BUTTON, &E_BUTTON})
        for (const auto& b : *list)
            if (b) {
                const engine::Object& card = b->object();
                const float framed = card.size.x + (b->Sel_Unit_img ? b->Sel_Unit_img->size.x - card.size.x : 0.0f);
                edge = std::min(edge, std::abs(b->base_XYZ.x) - 0.5f * card.scale.x * framed -
                                          Unit_Button::SLIDE_SHARE * card.size.x);
            }
    return edge;
}

void Unit_Button_Base::Change_Sel_Unit(std::int32_t n) {
    if (n >= 0 && battle) battle->Change_Sel_F_Unit_Step(GameManager_BATTLE::SEL_F_UNIT_STEP::SPELL_RANGE);
    Reset_Sel_Unit_Button();
    if (n >= 0 && static_cast<std::size_t>(n) < F_BUTTON.size() && F_BUTTON[static_cast<std::size_t>(n)])
        if (auto& mark = F_BUTTON[static_cast<std::size_t>(n)]->Sel_Unit_img) mark->set_active(true);
}

void Unit_Button_Base::Reset_Sel_Unit_Button() {
    for (auto& b : F_BUTTON)
        if (b && b->Sel_Unit_img) b->Sel_Unit_img->set_active(false);
    Reset_Unit_button();
}

void Unit_Button_Base::Reset_Unit_button() {
    for (auto& b : E_BUTTON)
        if (b && b->Sel_Unit_img) b->Sel_Unit_img->set_active(false);
}

void Unit_Button_Base::Setup_Status_Window(Unit& unit) {
    open_status(unit);
}

void Unit_Button_Base::Click_Unit_buttou(Unit& t) {
    if (!battle || !view) return;
    if (BATTLE_DATA::Auto_battle_flag || battle->stage().ALL_AI_flag) return;
    Unit* a = battle->Now_Battle_unit();
    if (battle->Sel_F_unit_step == GameManager_BATTLE::SEL_F_UNIT_STEP::SPELL_RANGE && a) {
        battle->Aim_Homing_At(t);
    } else if (battle->Sel_F_unit_step == GameManager_BATTLE::SEL_F_UNIT_STEP::MOVE_AND_ACTION &&
               t.Can_Target_flag(false)) {
        view->camera_unit(t, 0.5f, 1, 0);
        battle->Refresh_ALL_Grid_Event();
        SE_control::Start_SE(SE_control::SE_KND::BUTTON_03);
    }
    view->redraw_canvas();
}

void Unit_Button_Base::late_update() {
    if (!battle || battle->Battle_Phase == GameManager_BATTLE::BATTLE_PHASE::TURN_BEGIN) return;
    const Unit* now = battle->Now_Battle_unit();
    if (!now) return;
    // Reordered here rather than in a button's own step, so that no sibling list changes while the buttons run.
    Unit_Button* card = Get_Unit_Button(*now);
    if (!card) return;
    engine::Object& o = card->object();
    if (o.parent() && o.sibling_index() != static_cast<int>(o.parent()->children().size()) - 1) o.set_as_last_sibling();
}

void Unit_Button_Base::on_destroy() {
    F_BUTTON.clear();
    E_BUTTON.clear();
    view = nullptr;
    battle = nullptr;
}

}  // namespace battle_ui
