/*
 * Runs the shop screen: a top page, two tabs that each hold a sliding rail of banners, the payment
 * box, the draw and the wait before the performance scene. Calc_Change_Screen builds a tab's rail
 * and resets the selection; click handlers change state, and update() slides the rail, opens a
 * pending box, refreshes the balances and advances the previews. A confirmed draw sets
 * Scene_Change_flag, and the handlers that check it do nothing until the won characters' models
 * are loaded and the scene changes. The Return_Gacha values carry the tab and selection to the
 * next start().
 */
#include "gacha_shop/gacha_scene.h"

#include <algorithm>

#include <cmath>
#include <numbers>
#include <numeric>
#include "base/log.h"
#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/animation/model.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "gacha_shop/gacha_paform.h"
#include "gacha_shop/gacha_rate_list.h"
#include "record/game_clock.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/bgm_control.h"
#include "shell/se_control.h"
#include "ui/theme.h"

namespace Gacha_main {
namespace {

using Gacha_DATA::GACHA_RARE_KND;
using ITEM_DATA::ITEM_KND;

void se(SE_control::SE_KND k) {
    SE_control::Start_SE(k);
}

}  // namespace

// A banner payable with gems is listed whatever the player holds, while one that takes only other
// items needs enough of at least one of them: at a cost of 10 tickets it shows with 10 held and
// not with 9. With no payment options it is never listed.
bool Shows_on_rail(const Gacha_DATA::GACHA_DAT_T& dat) {
    if (!Gacha_DATA::Is_open(dat, GAME_DATA::SERVER_TIME())) return false;
    for (const auto& p : dat.Pay_dat)
        if (p->Cost_knd == ITEM_KND::GEM_STONE || Held_amount(p->Cost_knd) >= p->Cost_num) return true;
    return false;
}

// Returns indices into Pay_dat rather than a sorted copy, so catalogue positions stay usable. X
// values 200, -200 and 0 give 1, 2, 0, and equal ones keep their catalogue order because the sort
// is stable.
std::vector<std::size_t> Pay_button_order(const Gacha_DATA::GACHA_DAT_T& dat) {
    std::vector<std::size_t> order(dat.Pay_dat.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&dat](std::size_t a, std::size_t b) {
        return dat.Pay_dat[a]->button_XY[0] < dat.Pay_dat[b]->button_XY[0];
    });
    return order;
}

// Takes p as one flat, non-negative index over the bands and fills the frame with that prize. When
// p lies past the last band listed here, or the banner is unknown, the frame keeps what it showed.
void Set_Main_screen_dat(Gacha_knd_frame& f, std::int32_t p) {
    auto dat = Gacha_DATA::Out_Gacha_dat(f.Gacha_knd);
    if (!dat) return;
    // Pick-up first, down to the lowest band; the jackpot is never previewed.
    for (auto band : {GACHA_RARE_KND::PICK_UP, GACHA_RARE_KND::SUPER_RARE, GACHA_RARE_KND::RARE, GACHA_RARE_KND::COMMON,
                      GACHA_RARE_KND::MISS, GACHA_RARE_KND::BIG_ERROR}) {
        const auto& list = dat->GACHA_LIST.at(band);
        if (p >= static_cast<std::int32_t>(list.size())) {
            // Steps over a whole band: with 2 pick-ups, p = 3 becomes 1, the second super rare.
            p -= static_cast<std::int32_t>(list.size());
            continue;
        }
        const auto& prize = list.at(static_cast<std::size_t>(p));
        if (!prize.has_kind()) {
            base::log::error("ガチャの内容が不正です");
            continue;
        }
        std::string status;
        engine::PictureRef icon;
        f.preview_unit_knd = prize.Unit_knd;
        f.preview_worker_knd = prize.Worker_knd;
        using P = Gacha_knd_frame::PREVIEW_KND;
        f.Preview_knd = prize.Unit_knd != CHAR_DATA_battle::UNIT_KND::None     ? P::UNIT
                        : prize.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None ? P::WORKER
                        : prize.Dish_knd != DISH_DATA::DISH_KND::None          ? P::DISH
                                                                               : P::ITEM;
        f.Anim_flag = f.Preview_knd == P::UNIT || f.Preview_knd == P::WORKER;
        Fit_preview_holder(f);
        // A character shows as its model once loaded; its icon stands in meanwhile.
        if (f.Loading_model) f.Loading_model->Reset_Loading();
        if (auto* parent = f.Preview_anim.get()) {
            if (prize.Unit_knd != CHAR_DATA_battle::UNIT_KND::None)
                f.Loading_model->Set_Battle_Unit(prize.Unit_knd,
                                                 CHAR_DATA_battle::Out_Unit_base_dat(prize.Unit_knd).img_scale * 512.0f,
                                                 *parent, "");
            else if (prize.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
                f.Loading_model->Set_Cafe_Worker(prize.Worker_knd, *parent, "");
        }
        if (auto* b = f.Info_button.get()) b->set_active(prize.Unit_knd != CHAR_DATA_battle::UNIT_KND::None);
        if (prize.Unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
            const auto& u = CHAR_DATA_battle::Out_Unit_base_dat(prize.Unit_knd);
            // The level in the heading is an argument of its own, apart from the 90 given to each
            // getter, so they have to be changed together.
            status = base::cformat("Lv{0}時ステータス\nHP {1}　MP {2}\nATK {3}　S.ATK {4}\nDEF {5}　S.DEF {6}\nSPD {7}",
                                   90, u.get_MAX_HP(90), u.get_MAX_MP(90), u.get_ATK(90), u.get_S_ATK(90),
                                   u.get_DEF(90), u.get_S_DEF(90), u.get_SPD(90));
            icon = Load_Asset::Get_Unit_icon(prize.Unit_knd);
        } else if (prize.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None) {
            if (auto w = CHAR_DATA_cafe::Out_Worker_base_dat(prize.Worker_knd))
                status = base::cformat("Lv9時ステータス\n移動速度 {0}\n調理速度 {1}\n洗浄速度 {2}", w->get_MOVE_SPD(9),
                                       w->get_COOK_SPD(9), w->get_WASH_SPD(9));
            icon = Load_Asset::Get_Worker_Icon_img(prize.Worker_knd);
        } else {
            status = Prize_info(prize);
        }
        if (!icon) {
            if (prize.Item_knd != ITEM_DATA::ITEM_KND::None) icon = Load_Asset::Get_Item_img(prize.Item_knd);
            if (prize.Dish_knd != DISH_DATA::DISH_KND::None) icon = Load_Asset::Get_Dish_img(prize.Dish_knd);
            if (prize.Furniture_knd != ITEM_DATA::FURNITURE_KND::None)
                icon = Load_Asset::Get_Furniture_img(prize.Furniture_knd, 0, 0);
            if (prize.Floor_knd != ITEM_DATA::FLOOR_KND::None) icon = Load_Asset::Get_Floor_img(prize.Floor_knd, 0);
            if (prize.Wall_knd != ITEM_DATA::WALL_KND::None) icon = Load_Asset::Get_Wall_img(prize.Wall_knd);
        }
        if (auto* t = f.Preview_name.get()) t->text(Prize_list_name(prize));
        if (auto* t = f.Preview_status.get()) t->text(status);
        if (auto* i = f.Preview_img.get()) i->picture = icon;
        return;
    }
}

void Fit_preview_holder(Gacha_knd_frame& f) {
    auto* holder = f.Preview_holder.get();
    if (!holder) return;
    // The stand and the model keep their own figures (a model scale of 512 for both kinds), which are drawn for a
    // larger preview than the status well. Our staff models come out at about half the height of unit models at the
    // same scale, so each kind has its own zoom; and the staff stand's offset to the right is taken back, since our
    // staff models stand centred on their origin.
    const bool staff = f.Preview_knd == Gacha_knd_frame::PREVIEW_KND::WORKER;
    const float zoom = (staff ? 420.0f : 200.0f) / 512.0f;
    holder->scale = glm::vec3(zoom);
    // Worked for a unit: zoom is 200 / 512 = 0.39 and y is -70 + 58.6 = -11.4, so the stand, at
    // -150 inside the holder, lands on -58.6 - 11.4 = -70. For staff the stand's x of 150 is
    // cancelled to 0 and its y comes out at -100.
    holder->position = {staff ? -150.0f * zoom : 0.0f, (staff ? -100.0f : -70.0f) + 150.0f * zoom, 0.0f};
}

static float Smooth_step(float current, float target, float dt, float smooth_time) {
    // One critically damped step that starts from rest every frame.
    const float omega = 2.0f / smooth_time;
    const float x = omega * dt;
    // Approximates exp(-x). With smooth_time 0.05 and dt 0.025, omega is 40 and x is 1, so e = 1 /
    // 2.715 = 0.368 and the remaining distance shrinks to 2 × 0.368 = 74% of what it was. The
    // divisor is larger than 1 + x for a positive dt, so the step does not pass the target; dt = 0
    // leaves current unchanged, and smooth_time must not be 0.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = omega * change * dt;
    return target + (change + temp) * e;
}

// The banner list of the open tab, or null on the top page, so callers test it first. The indices
// 0 and 1 match Rail and the ones passed to Load_Gacha_knd_list.
std::deque<Gacha_knd_frame>* Gacha_Screen::rail() {
    switch (Gacha_step) {
        case GACHA_STEP::WORKER_SEL: return &Gacha_knd_frame_list.at(0);
        case GACHA_STEP::UNIT_SEL: return &Gacha_knd_frame_list.at(1);
        default: return nullptr;
    }
}

void Gacha_Screen::start() {
    Message_box_flag = false;
    Calc_Change_Screen(GACHA_STEP::TOP);
    if (Return_Gacha_flag) {
        // Back from the performance: the same tab, and the same banner while it is still on the rail.
        Calc_Change_Screen(base::enum_from_int<GACHA_STEP>(Return_Gacha_Step).value_or(GACHA_STEP::TOP));
        auto* r = rail();
        const int n = r ? static_cast<int>(r->size()) : 0;
        // Set after Calc_Change_Screen, which puts the selection back to 0. The rail was rebuilt
        // and may be shorter: a stored 2 on a rail of 2 banners falls back to 0.
        Sel_Gacha_knd_frame_num = Return_Gacha_sel >= 0 && Return_Gacha_sel < n ? Return_Gacha_sel : 0;
        // Cleared so that a later visit which does not come from a draw opens on the top page.
        Return_Gacha_flag = false;
        Reset_Top_Circle();
        Refresh();
    }
    SAVE_DAT_scr::set_New_Flag(SAVE_DAT_scr::NEW_FLAG::GACHA, false);
    BGM_control::Start_BGM(BGM_control::BGM_KND::MENU_ETC);
    Ini_Simulation();
    Reflesh_Gem_Money = true;
}

void Gacha_Screen::Calc_Change_Screen(GACHA_STEP step) {
    Gacha_step = step;
    if (auto* o = Top_screen.get()) o->set_active(step == GACHA_STEP::TOP);
    if (auto* o = Tab_screen.get()) o->set_active(step != GACHA_STEP::TOP);
    if (auto* o = Return_button.get()) o->set_active(step != GACHA_STEP::TOP);
    Sel_Gacha_knd_frame_num = 0;
    // Each visit of a tab builds its rail afresh, so a banner that closed or a ticket spent meanwhile is gone.
    if (step == GACHA_STEP::WORKER_SEL) Load_Gacha_knd_list(0, "Gacha_list_worker");
    if (step == GACHA_STEP::UNIT_SEL) Load_Gacha_knd_list(1, "Gacha_list_unit");
    for (std::size_t i = 0; i < Rail.size(); ++i)
        if (auto* r = Rail[i].get()) {
            r->set_active((i == 0 && step == GACHA_STEP::WORKER_SEL) || (i == 1 && step == GACHA_STEP::UNIT_SEL));
            // A rail left on its third banner would start at x = -3200 and slide back; at 0 it
            // already agrees with selection 0.
            r->position = {0.0f, 0.0f, 0.0f};
        }
    Reset_Top_Circle();
    Refresh();
}

void Gacha_Screen::Click_Top_Worker_Button() {
    if (Scene_Change_flag) return;
    se(SE_control::SE_KND::SELECT_01);
    Calc_Change_Screen(GACHA_STEP::WORKER_SEL);
}

void Gacha_Screen::Click_Top_Unit_Button() {
    if (Scene_Change_flag) return;
    se(SE_control::SE_KND::SELECT_01);
    Calc_Change_Screen(GACHA_STEP::UNIT_SEL);
}

void Gacha_Screen::Click_Return_Button() {
    if (Scene_Change_flag || Gacha_step == GACHA_STEP::TOP) return;
    se(SE_control::SE_KND::CANCEL_01);
    Calc_Change_Screen(GACHA_STEP::TOP);
}

void Gacha_Screen::Clicl_LR_Button(bool L_flag) {
    if (Scene_Change_flag) return;
    auto* r = rail();
    const int n = r ? static_cast<int>(r->size()) : 0;
    int sel = Sel_Gacha_knd_frame_num + (L_flag ? -1 : 1);
    if (n > 0) {
        sel %= n;
        // C++ keeps the sign of a remainder, so going left from 0 gives -1 and is mapped to n - 1;
        // going right from the last of 3 gives 3 % 3 = 0.
        if (sel < 0) sel = n - 1;
    }
    Sel_Gacha_knd_frame_num = sel;
    se(SE_control::SE_KND::SELECT_02);
    Reset_Top_Circle();
}

// One dot per banner with the selected one in white; without a rail the string stays empty and
// clears the old dots. It has to be called after a change of rail or selection.
void Gacha_Screen::Reset_Top_Circle() {
    std::string dots;
    if (auto* r = rail())
        for (std::size_t i = 0; i < r->size(); ++i)
            dots +=
                static_cast<int>(i) == Sel_Gacha_knd_frame_num ? "<color=white>・</color>" : "<color=black>・</color>";
    if (auto* t = Dot_text.get()) t->text(dots);
}

void Gacha_Screen::Click_Cost_Button(Gacha_DATA::GACHA_KND knd, const Gacha_DATA::PayPtr& pay) {
    // Checked again at the click, because the button's state dates from the last Refresh and the
    // banner may have ended since.
    if (!pay || !Can_pay(*pay)) return;
    auto dat = Gacha_DATA::Out_Gacha_dat(knd);
    if (!dat || Gacha_DATA::Has_ended(*dat, GAME_DATA::SERVER_TIME())) return;
    const int have = Held_amount(pay->Cost_knd);
    auto item = ITEM_DATA::Out_Item_knd_dat(pay->Cost_knd);
    Enter_Message_BOX(
        Load_Asset::Get_Item_img(pay->Cost_knd),
        base::cformat("<color=red>{0}</color>を<color=red>{1:#,0}</color>消費して\nこのガチャを<color=red>{2}</"
                      "color>回まわしますか？",
                      item ? item->name : base::enum_name(pay->Cost_knd), pay->Cost_num, pay->Draw_num),
        base::cformat("所持数 : {0:#,0}→{1:#,0}", have, have - pay->Cost_num),
        base::cformat("{0}回まわす", pay->Draw_num), "もどる");
    // The box draws from the banner whose button opened it, whatever the rail shows when it is confirmed.
    Box_knd = knd;
    Box_pay = pay;
    se(SE_control::SE_KND::SELECT_01);
}

void Gacha_Screen::Enter_Message_BOX(engine::PictureRef img, std::string main_text, std::string cost_text,
                                     std::string button_00_text, std::string button_01_text) {
    // Keeps the texts until the next update(), which calls open_message_box; a second request
    // before then replaces the first.
    pending_box_ = PendingBox{std::move(img), std::move(main_text), std::move(cost_text), std::move(button_00_text),
                              std::move(button_01_text)};
    Message_box_flag = true;
}

void Gacha_Screen::open_message_box() {
    if (auto* i = Message_Cost_img.get()) i->picture = pending_box_.img;
    if (auto* t = Message_Main_text.get()) t->text(pending_box_.main_text);
    if (auto* t = Message_Cost_text.get()) t->text(pending_box_.cost_text);
    if (auto* t = Message_Button_00_text.get()) t->text(pending_box_.button_00_text);
    if (auto* t = Message_Button_01_text.get()) t->text(pending_box_.button_01_text);
    if (auto* w = Conf_Window.get()) w->set_active(true);
    Message_box_flag = false;
}

void Gacha_Screen::Click_Gacha_Conf_YES() {
    if (auto* w = Conf_Window.get()) w->set_active(false);
    // The window closes whatever the outcome, and this test stops a second press from drawing
    // again while the scene change is pending.
    if (Scene_Change_flag) return;
    // Box_knd and Box_pay were fixed when the box was requested. On failure nothing below runs, so
    // the player stays in the shop.
    if (!Start_Gacha(Box_knd, Box_pay)) {
        se(SE_control::SE_KND::CANCEL_02);
        return;
    }
    Gacha_Screen_Step = GACHA_SCREEN_STEP::ANIMATION;
    Return_Gacha_flag = true;
    Return_Gacha_Step = static_cast<std::int32_t>(base::enum_int(Gacha_step));
    Return_Gacha_sel = Sel_Gacha_knd_frame_num;
    Load_Win_Loading();
    Scene_Change_flag = true;
    Reflesh_Gem_Money = true;
}

void Gacha_Screen::Load_Win_Loading() {
    // The performance loads nothing: wait for every won character's model, whoever started its load.
    Handle_list.clear();
    for (const auto& w : Gacha_win_list) {
        std::optional<std::vector<engine::assets::RequestPtr>> h;
        if (w->unit_knd != CHAR_DATA_battle::UNIT_KND::None) h = Load_Asset::Load_Unit(w->unit_knd);
        if (w->worker_knd != CHAR_DATA_cafe::WORKER_KND::None) h = Load_Asset::Load_Cafe_Worker(w->worker_knd);
        if (h) Handle_list.insert(Handle_list.end(), h->begin(), h->end());
    }
    Loading_flag = true;
}

void Gacha_Screen::Click_Gacha_Conf_NO() {
    if (auto* w = Conf_Window.get()) w->set_active(false);
    se(SE_control::SE_KND::CANCEL_01);
}

void Gacha_Screen::Click_Gacha_rate() {
    if (Scene_Change_flag) return;
    auto* r = rail();
    if (!r || Sel_Gacha_knd_frame_num < 0 || Sel_Gacha_knd_frame_num >= static_cast<int>(r->size())) return;
    auto* list = Rate_list.get();
    if (!list) return;
    list->object().set_active(true);
    list->SetUp_LIST(r->at(static_cast<std::size_t>(Sel_Gacha_knd_frame_num)).Gacha_knd);
    se(SE_control::SE_KND::COOKING_MENU_02);
}

void Gacha_Screen::Click_Info_Button(const Gacha_knd_frame& f) {
    if (Scene_Change_flag || f.preview_unit_knd == CHAR_DATA_battle::UNIT_KND::None) return;
    if (Gacha_knd_frame::Call_Status_Window) Gacha_knd_frame::Call_Status_Window(f.preview_unit_knd);
}

// The simulation runs on the first banner of the open tab, not on the selected one. Null on the
// top page or with an empty rail.
Gacha_DATA::GachaPtr Gacha_Screen::First_banner() {
    auto* r = rail();
    return r && !r->empty() ? Gacha_DATA::Out_Gacha_dat(r->front().Gacha_knd) : nullptr;
}

void Gacha_Screen::Click_Simuration_button() {
    auto caption = Sim.Click_Simuration_button(First_banner().get());
    if (auto* t = Sim_button_text.get(); t && !caption.empty()) t->text(caption);
}

void Gacha_Screen::Click_Reset_SIM_button() {
    Sim.Click_Reset_SIM_button();
    for (auto& t : Sim_text)
        if (auto* p = t.get()) p->text("");
}

void Gacha_Screen::update() {
    const float dt = engine::time::delta();
    BackGround_cnt += dt;
    Turn_BackGround(BackGround_cnt, BackGround_img_00.get(), BackGround_img_01.get());
    if (auto* r = rail())
        if (auto* obj = Rail.at(Gacha_step == GACHA_STEP::WORKER_SEL ? 0 : 1).get()) {
            // Banners stand 1600 apart, so selection 2 puts the rail at x = -3200. At rest a
            // neighbour is 1600 away and hidden by the test below; halfway through a slide both
            // banners are 800 from the centre and shown.
            const float target = -1600.0f * static_cast<float>(Sel_Gacha_knd_frame_num);
            obj->position.x = Smooth_step(obj->position.x, target, dt, 0.05f);
            // Only the banners that overlap the screen are shown (and take the pointer).
            for (auto& f : *r)
                if (auto* o = f.frame.get())
                    o->set_active(std::abs(1600.0f * static_cast<float>(f.NUM) + obj->position.x) < 1500.0f);
        }
    if (Sim.sim_flag) {
        Sim.Step(First_banner().get());
        for (std::size_t i = 0; i < Sim_text.size(); ++i)
            if (auto* t = Sim_text[i].get()) t->text(Sim.sim_Result_text.at(i));
    }
    if (Message_box_flag) open_message_box();
    if (Reflesh_Gem_Money) {
        if (auto* t = Gem_text.get()) t->text(base::cformat("{0:#,0}", SAVE_DAT_scr::GEM()));
        if (auto* t = Cafe_Money_text.get()) t->text(base::cformat("{0:#,0}", SAVE_DAT_scr::CAFE_MONEY()));
        Reflesh_Gem_Money = false;
    }
    // One swing takes 0.8 s, as 5 × pi / 2 × 0.8 = 2 × pi, and moves the arrows by up to 5 units;
    // the opposite signs below make them mirror each other.
    const float wobble = 5.0f * std::cos(Gacha_cnt * 5.0f * std::numbers::pi_v<float> / 2.0f);
    if (auto* a = Right_arrow.get(); a && a->active_self()) a->position = {750.0f + wobble, -300.0f, 0.0f};
    if (auto* a = Left_arrow.get(); a && a->active_self()) a->position = {-750.0f - wobble, -300.0f, 0.0f};
    Gacha_cnt += dt;
    Update_previews(dt);
    if (!Scene_Change_flag) return;
    // An empty Handle_list counts as loaded. Otherwise each handle must be both done and succeeded
    // before the performance starts.
    bool done = true;
    for (const auto& h : Handle_list)
        if (!h->done() || !h->succeeded()) done = false;
    if (done) Loading_flag = false;
    if (Loading_flag) return;
    Scene_Change_flag = false;
    engine::World::get().load_scene(PAFORM_SCENE);
}

void Gacha_knd_frame::Set_Animation_Worker(CHAR_DATA_cafe::CHAR_ANIM_KND anim, bool right_flag) {
    using M = CHAR_DATA_cafe::CHAR_ANIM_KND;
    auto* model = Loading_model->Anim_obj.get();
    if (!model) return;
    auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(preview_worker_knd);
    if (auto* stand = Preview_base.get()) stand->position = {150.0f, -150.0f, 0.0f};
    if (rec) {
        // Scales the record's offset by 512 / 8 = 64, so 0.5 becomes 32 units.
        const glm::vec2 at = rec->correct_Stand_Front_XY * 512.0f / 8.0f;
        model->position = {at.x, at.y, 0.0f};
    }
    model->scale = glm::vec3(right_flag ? 512.0f : -512.0f, 512.0f, 512.0f);
    auto* m = model->get<engine::animation::Model>();
    if (!m) return;
    m->set_float("para_X", static_cast<float>(base::enum_int(anim)));
    m->set_float("para_Y", 1.0f);
    // A speed value of 100 plays at 100 × 1.5 / 100 × 1.25 × 0.25 = 0.47. Level 1 is used here,
    // while the status text quotes level 9.
    if (rec && anim == M::WALK) m->speed(static_cast<float>(rec->get_MOVE_SPD(1)) * 1.5f / 100.0f * 1.25f * 0.25f);
    if (rec && anim == M::ACTION) m->speed(static_cast<float>(rec->get_COOK_SPD(1)) * 1.5f / 100.0f * 1.25f * 0.25f);
}

void Gacha_knd_frame::Set_Animation_Unit(CHAR_DATA_battle::CHAR_ANIM_KND anim, bool right_flag) {
    auto* model = Loading_model->Anim_obj.get();
    if (!model) return;
    if (auto* stand = Preview_base.get()) stand->position = {0.0f, -150.0f, 0.0f};
    const auto& rec = CHAR_DATA_battle::Out_Unit_base_dat(preview_unit_knd);
    // look_stand is multiplied by the model scale: 0.25 moves the model 128 units, so this factor
    // has to follow the 512 used below.
    model->position = {rec.look_stand.x * 512.0f, rec.look_stand.y * 512.0f, 0.0f};
    model->scale = glm::vec3(right_flag ? 512.0f : -512.0f, 512.0f, 512.0f);
    if (auto* m = model->get<engine::animation::Model>()) m->set_int("MOTION_STATE", base::enum_int(anim));
}

// The selected banner's character: it pops up, is posed through its three motions, and shrinks away at the end
// of its turn.
static void Pose_preview(Gacha_knd_frame& f) {
    auto* parent = f.Preview_anim.get();
    if (parent) parent->set_active(true);
    const float c = f.view_rotation_cnt, T = f.view_rotation_time;
    // Scale over the turn, for T = 6: 0.25 s gives 0.5, from 0.5 to 5.5 s it is 1, and 5.75 s
    // gives 1 - 2 × 0.25 = 0.5.
    const float pop = c < 0.5f ? 2.0f * c : c >= T - 0.5f ? 1.0f - 2.0f * (c - (T - 0.5f)) : 1.0f;
    // The last frame of a turn can run past T, which would make pop negative and flip the preview.
    if (parent) parent->scale = glm::vec3(std::max(0.0f, pop));
    if (!f.Anim_flag) return;
    if (f.Preview_knd == Gacha_knd_frame::PREVIEW_KND::UNIT) {
        using M = CHAR_DATA_battle::CHAR_ANIM_KND;
        // Each motion gets a third of the turn: with T = 6 the changes come at 2 and 4 s.
        f.Set_Animation_Unit(c < T / 3.0f ? M::STANBY : c < 2.0f * T / 3.0f ? M::ATTACK : M::SPELL, true);
    } else if (f.Preview_knd == Gacha_knd_frame::PREVIEW_KND::WORKER) {
        using M = CHAR_DATA_cafe::CHAR_ANIM_KND;
        if (c < T / 3.0f)
            f.Set_Animation_Worker(M::STANBY, true);
        else if (c < 2.0f * T / 3.0f)
            f.Set_Animation_Worker(M::WALK, false);
        else
            f.Set_Animation_Worker(M::ACTION, true);
    }
}

void Gacha_Screen::Update_previews(float dt) {
    auto* r = rail();
    if (!r) return;
    const auto now = GAME_DATA::SERVER_TIME();
    for (auto& f : *r) {
        auto& l = *f.Loading_model;
        // Called before the tests that skip the rest of the loop, so that banners which are not
        // selected go on loading too.
        l.Loading_Calc();
        auto dat = Gacha_DATA::Out_Gacha_dat(f.Gacha_knd);
        if (!dat) continue;
        if (!f.seal_flag && Gacha_DATA::Has_ended(*dat, now)) {
            // Closed while shown: the preview stops and the period goes; the pay buttons refuse.
            f.seal_flag = true;
            if (auto* t = f.Period_text.get()) t->object().set_active(false);
        }
        // The icon stands in until the model has loaded; the cycle waits for it.
        if (auto* i = f.Preview_img.get()) i->visible = !f.Anim_flag || !l.Anim_obj;
        // The turn's clock stands still while the model loads, so a slow load does not eat into
        // the prize's time on show.
        if (f.seal_flag || l.Loading_flag) continue;
        if (f.NUM != Sel_Gacha_knd_frame_num) {
            if (auto* p = f.Preview_anim.get()) p->scale = glm::vec3(0.0f);
            // Goes back to the first prize once: after the two zeros below this test fails, so the
            // model is not reloaded every frame while the banner is unselected.
            if (f.view_rotation != 0 || f.view_rotation_cnt != 0.0f) Set_Main_screen_dat(f, 0);
            f.view_rotation = 0;
            f.view_rotation_cnt = 0.0f;
            continue;
        }
        f.view_rotation_cnt += dt;
        Pose_preview(f);
        if (f.view_rotation_cnt < f.view_rotation_time) continue;
        f.view_rotation_cnt = 0.0f;
        // With preview_num 3 the index runs 0, 1, 2, 0; with 0 it keeps climbing until the total
        // below stops it.
        f.view_rotation = dat->preview_num > 0 ? (f.view_rotation + 1) % dat->preview_num : f.view_rotation + 1;
        std::size_t total = 0;
        for (const auto& [band, list] : dat->GACHA_LIST) total += list.size();
        // Also covers a preview_num larger than the list: with 5 prizes, index 5 becomes 0.
        if (f.view_rotation >= static_cast<std::int32_t>(total)) f.view_rotation = 0;
        Set_Main_screen_dat(f, f.view_rotation);
    }
}

void Gacha_knd_frame::Set_Pay_Button() {
    for (auto& p : Cost_button_list) {
        // Colour and clickability follow the same result. Nothing here tracks the held amounts per
        // frame, so Refresh has to run after they change.
        const bool ok = Can_pay(*p.pay_dat);
        if (auto* b = p.button.get()) b->interactable = ok;
        if (auto* k = p.skin.get()) k->fill = ok ? theme::jade : engine::render::Color::rgb(0x9a3b3b);
    }
}

void Gacha_Screen::Refresh() {
    for (auto& list : Gacha_knd_frame_list)
        for (auto& f : list) f.Set_Pay_Button();
    auto* r = rail();
    const std::size_t n = r ? r->size() : 0;
    for (auto* a : {Left_arrow.get(), Right_arrow.get()})
        if (a) a->set_active(n > 1);
    // The message needs a rail that exists and is empty; on the top page r is null and the text is
    // cleared.
    if (auto* e = Empty_text.get()) e->text(r && n == 0 ? "開催中のガチャはありません" : "");
}

}  // namespace Gacha_main
