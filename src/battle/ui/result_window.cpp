#include "battle/ui/result_window.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text_format.h"
#include "battle/ui/battle_captions.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/result_rules.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_levels.h"
#include "engine/scene/time.h"
#include "record/game_clock.h"
#include "record/store.h"
#include "shell/load_asset.h"
#include "shell/scene_frame.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "story/tree/story_return.h"
#include "story/tree/story_tree.h"
#include "ui/build.h"
#include "ui/refs.h"
#include "ui/skins.h"

namespace battle_ui {

namespace {

using SE = SE_control::SE_KND;
using END = GameManager_BATTLE::BATTLE_END_KND;
using R = TEXT_out_dat::TEXT_B_RESULT;
using ui::set_text;
using ui::show;
using ui::shown;

std::int32_t stage_cost() {
    const auto stage = STORY_DAT::Out_Now_STAGE();
    if (!stage) return 0;
    auto it = stage->Stamina.find(STORY_DAT::Sel_Diff_knd);
    return it != stage->Stamina.end() ? it->second : 0;
}

engine::PictureRef sprite_at_address(const std::string& address) {
    auto it = Load_Asset::Address_Sprite.find(address);
    return it != Load_Asset::Address_Sprite.end() && it->second ? it->second->picture : nullptr;
}

}  // namespace

void Result_Window::Setup() {
    if (!battle) return;
    GameManager_BATTLE& b = *battle;
    // The friends' frames start from the levels before the battle's experience is written.
    std::vector<std::array<std::int32_t, 3>> before;
    for (Unit* f : b.friends()) {
        auto rec = SAVE_DAT_scr::UNIT_DAT(f->char_base_knd());
        before.push_back(rec ? std::array<std::int32_t, 3>{rec->LV(), rec->EXP, rec->LV_cap}
                             : std::array<std::int32_t, 3>{1, 0, 1});
    }
    // The core calls this once per outcome, so the winnings are paid once.
    const auto paid = battle_result::settle(b);
    Price_money = paid.money;
    Price_exp = paid.exp;
    Price_item = paid.items;

    set_text(text_winlose, paid.victory ? "<color=#f5b843>" + TEXT_out_dat::text(R::WIN) + "</color>"
                                        : "<color=#ef6555>" + TEXT_out_dat::text(R::LOSE) + "</color>");
    set_text(Title_Text, paid.title);
    set_text(text_add_money, base::cformat("+{0}", base::thousands(Price_money)));
    set_text(text_now_money, base::cformat("{0:#,0}", SAVE_DAT_scr::BATTLE_MONEY()));
    set_text(text_add_exp, base::cformat("+{0}", base::thousands(Price_exp)));
    set_text(text_turn_val, base::cformat("{0}", b.Turn_now_num));
    set_up_mission_rows(Mission_frame, paid.missions_cleared);
    fill_items();
    fill_unit_frames(before, paid.victory);
    Result_cnt = 0;

    set_text(Retry_Button_text, base::cformat("[スタミナ[{0}]]", stage_cost()));
    show(Retry_Seal_img, paid.challenge_sealed);
    if (paid.challenge_sealed) set_text(Retry_Seal_text, "挑戦回数が\n残っていません");
    // Auto lap goes on only after a victory that leaves a try and the stamina for the next one.
    if (BATTLE_DATA::Auto_Lap_flag &&
        (!paid.victory || paid.challenge_sealed || SAVE_DAT_scr::NOW_STAMINA() < stage_cost()))
        BATTLE_DATA::End_Auto_Lap();

    // The retry in place: once, after a defeat that was not a give-up.
    const bool offer = !paid.victory && !BATTLE_DATA::Retry_flag;
    show(Retry_Window, offer);
    // The friends' models would draw through the retry window; they come back when it closes.
    show(Unit_frame_base, !offer);
    if (offer) {
        const bool possible = b.retry_possible();
        show(Retry_OK_frame, possible);
        show(Retry_NG_frame, !possible);
        show(Retry_JEM_OK_frame, false);
        show(Retry_JEM_button_seal_img, SAVE_DAT_scr::GEM() < NEED_RETRY_JEM);
        set_text(Retry_GEM_text, base::cformat("墨石を{0}個消費して\nリトライしますか？\n\n墨石：{1} → {2}",
                                               NEED_RETRY_JEM, base::thousands(SAVE_DAT_scr::GEM()),
                                               base::thousands(SAVE_DAT_scr::GEM() - NEED_RETRY_JEM)));
        show(Retry_Reward_Seal_img, !Ad_Listener_obj || !Ad_Listener_obj->Cheack_Ad_Ready());
        set_text(Retry_Reward_Seal_text, "現在視聴不可");
        set_text(Retry_text, base::cformat("敗北しました。\n\n"
                                           "広告を視聴するか墨石を{0}消費すると\n"
                                           "一度だけ現状を維持したままリトライできます。\n"
                                           "リトライしますか？\n"
                                           "(リトライするとミッションは達成できません)",
                                           NEED_RETRY_JEM));
    }
    engine::time::scale(1.0f);
    object().set_active(true);
}

namespace {
constexpr float ITEM_SCALE = 0.75f;
}  // namespace

void Result_Window::fill_items() {
    for (auto& c : Item_frame_list)
        if (c) c->destroy();
    Item_frame_list.clear();
    show(Item_none, Price_item.empty());
    if (!Item_Base || !Mount_item_cell) return;
    // Three cells to a row, rows going down: the cells are wide, so that long names stand whole.
    for (std::size_t n = 0; n < Price_item.size(); ++n) {
        auto& cell = Mount_item_cell(*Item_Base, base::cformat("ITEM_FRAME_{0:D2}", n), Price_item[n]);
        cell.scale = glm::vec3(ITEM_SCALE);
        // The cell stands at three quarters of its size: its name and count are set for that.
        for (const auto& [part, lines] : {std::pair{"Item_name_text", 2.6f}, std::pair{"Item_Num_text", 1.5f}})
            if (auto* o = cell.find(part))
                if (auto* t = o->get<engine::Text>()) ui::keep_to_floor(*t, ITEM_SCALE, lines);
        const std::size_t column = n % 3, row = n / 3;
        cell.position = {-200.0f + 216.0f * static_cast<float>(column), 75.0f - 150.0f * static_cast<float>(row), 0.0f};
        Item_frame_list.emplace_back(&cell);
    }
}

namespace {
// A unit frame's width: under the rows' pitch of 130, so that neighbours never overlap.
constexpr float FRAME_W = 124.0f;
}  // namespace

void Result_Window::fill_unit_frames(const std::vector<std::array<std::int32_t, 3>>& before, bool victory) {
    if (!Unit_frame_base) return;
    for (auto& c : Unit_frame_base->children()) c->destroy();
    Unit_frame_list.clear();
    const auto& friends = battle->friends();
    // The frames sit five to a row, each narrower than the row's pitch; the parent centres the first row. A second
    // row draws them a little smaller, raised into the free space under the figures on the left, where both rows
    // fit beside the reward cells; the frames' texts are large enough to read at that size.
    const bool two_rows = friends.size() > 5;
    const auto per_row = static_cast<float>(std::min<std::size_t>(std::max<std::size_t>(friends.size(), 1), 5));
    const float scale = two_rows ? 0.8f : 1.0f;
    Unit_frame_base->scale = glm::vec3(scale);
    Unit_frame_base->position = {scale * (260.0f - 65.0f * (per_row - 1.0f)) + (two_rows ? -144.0f : 0.0f),
                                 two_rows ? 159.0f : -30.0f, 0.0f};
    for (std::size_t i = 0; i < friends.size(); ++i) {
        Unit* f = friends[i];
        const auto [lv, exp, cap] = before.at(i);
        const std::size_t column = i % 5, row = i / 5;
        auto& o = ui::group(FRAME_W, 200)
                      .named(base::cformat("Result_Unit_frame_{0:D2}", f->Unit_num()))
                      .at(-260.0f + 130.0f * static_cast<float>(column), 30.0f - 250.0f * static_cast<float>(row))
                      .mount(*Unit_frame_base);
        auto& fr = o.add<Result_Unit_frame>();
        fr.Unit_knd = f->char_base_knd();
        auto& frame_plate = ui::plate(FRAME_W, 200, theme::well).named("Result_canvas").mount(o);
        if (auto* skin = frame_plate.get<ui::PanelSkin>()) skin->raycast_target = false;
        fr.Result_canvas = engine::Ref<engine::Object>(&frame_plate);
        ui::label(theme::TextRole{28, theme::muted}, "", {.width = FRAME_W - 8, .height = 36})
            .into(fr.Lv_text, "Lv_text")
            .at(0, -58)
            .mount(o);
        ui::gauge(FRAME_W - 20, 12, theme::jade).into(fr.Fill_img, "Fill_img").at(0, -84).mount(o);
        ui::label(theme::TextRole{28, theme::amber}, "LV MAX", {.width = FRAME_W - 8, .height = 36})
            .into(fr.Lv_Max_text, "Lv_Max_text")
            .at(0, 82)
            .hidden()
            .mount(o);
        // The model stands on the frame's lower part, its level and bar below it; it is drawn small enough that the
        // tallest figures (a hat, long ears) stay under the cap mark along the frame's top.
        auto& stand = ui::group(10, 10).named("Unit_img").at(0, -60).mount(o);
        stand.scale = {0.3f, 0.3f, 1.0f};
        auto& anim = stand.add_child("Anim");
        fr.Unit_img = engine::Ref<engine::Object>(&anim);
        fr.Death_img =
            engine::Ref<engine::Object>(&ui::picture(sprite_at_address("Img/Battle/UI/Mark_dead.png"), 56, 56)
                                             .named("Death_img")
                                             .at(30, 64)
                                             .hidden()
                                             .mount(o));
        auto& burst = o.add_child("LVup_Eff");
        burst.position = {0.0f, 30.0f, 0.0f};
        burst.scale = glm::vec3(140.0f);
        fr.LVup_Eff = engine::Ref<engine::animation::Effect>(&burst.add<engine::animation::Effect>(LVup_asset));
        fr.Setup(f->char_app_knd(), lv, exp, cap, victory ? Price_exp : 0);
        set_text(fr.Lv_text, base::cformat("LV.{0}", lv));
        Unit_frame_list.emplace_back(&fr);
    }
}

void Result_Window::start() {
    // The fixed captions, once the window first shows.
    for (auto [t, r] : {std::pair{&text_money, R::GET_MONEY}, std::pair{&text_exp, R::GET_EXP},
                        std::pair{&text_turn, R::PASSED_TURN}, std::pair{&text_stamina, R::NOW_STAMINA},
                        std::pair{&text_L_button, R::RESTART}, std::pair{&text_R_button, R::NEXT}})
        set_text(*t, TEXT_out_dat::text(r));
    Close_flag = false;
}

void Result_Window::update() {
    set_text(text_stamina_val, base::cformat("{0}/{1}", SAVE_DAT_scr::NOW_STAMINA(), SAVE_DAT_scr::MAX_STAMINA()));
    GAME_DATA::Update_Stamina(engine::time::delta());
    if (Close_flag) {
        Close_flag = false;
        object().set_active(false);
    }
}

void Result_Window::fixed_update() {
    if (!battle) return;
    const bool lost = battle->Battle_end_knd != END::VICTORY;
    // The friends strike a pose one after another and stand again; a fallen friend (or any after a defeat) shows
    // its hurt pose and the fallen mark.
    const auto& friends = battle->friends();
    for (std::size_t i = 0; i < Unit_frame_list.size() && i < friends.size(); ++i) {
        auto& fr = Unit_frame_list[i];
        if (!fr) continue;
        const std::int32_t at = 30 + 5 * static_cast<std::int32_t>(i);
        if (friends[i]->survive_flag() && !lost) {
            if (Result_cnt == at) fr->motion(3);
            if (Result_cnt == 180) fr->motion(0);
        } else if (Result_cnt == at) {
            fr->motion(5);
            if (fr->Death_img) fr->Death_img->set_active(true);
        }
    }
    if (BATTLE_DATA::Auto_Lap_flag && Result_cnt == 120) Click_Retry_Button();
    ++Result_cnt;
}

void Result_Window::Click_Retry_Button() {
    if (shown(Retry_Seal_img)) return;
    const std::int32_t cost = stage_cost();
    if (SAVE_DAT_scr::NOW_STAMINA() < cost) {
        if (Stamina_Window) Stamina_Window->Setup(cost - SAVE_DAT_scr::NOW_STAMINA());
        SE_control::Start_SE(SE::CANCEL_02);
        return;
    }
    // No stamina is taken here; the new battle's victory takes it.
    SAVE_DAT_scr::Set_BATTLE();
    SceneChanger::Changer_Scene(Scene_Load::SCENE_KND::BATTLE);
    SE_control::Start_SE(SE::SELECT_01);
}

void Result_Window::Click_Next_Stage() {
    engine::time::scale(1.0f);
    SE_control::Start_SE(SE::SELECT_01);
    story_links::Battle_Return_flag = true;
    SceneChanger::Changer_Scene(Scene_Load::SCENE_KND::STORY);
}

void Result_Window::Click_Retry_Stert_button() {
    if (!shown(Retry_Reward_Seal_img) && Ad_Listener_obj) Ad_Listener_obj->Start_Ad();
}

void Result_Window::Click_Retry_JEM_button() {
    if (shown(Retry_JEM_button_seal_img)) return;
    show(Retry_OK_frame, false);
    show(Retry_JEM_OK_frame, true);
}

void Result_Window::Click_Retry_JEM_OK_button() {
    if (!battle || !battle->retry_possible() || SAVE_DAT_scr::GEM() < NEED_RETRY_JEM) return;
    // Paid now; it reaches the save file with the next result.
    SAVE_DAT_scr::GEM(std::int64_t{SAVE_DAT_scr::GEM()} - NEED_RETRY_JEM);
    Finish_Ad();
}

void Result_Window::Click_Retry_JEM_CANCEL_button() {
    show(Retry_JEM_OK_frame, false);
    show(Retry_OK_frame, true);
}

void Result_Window::Click_Retry_Cancel_button() {
    SE_control::Start_SE(SE::CANCEL_01);
    show(Retry_Window, false);
    show(Unit_frame_base, true);
}

void Result_Window::Finish_Ad() {
    if (!battle || !battle->retry_possible()) return;
    SE_control::Start_SE(SE::SELECT_01);
    battle->request_retry();
    show(Retry_Window, false);
    show(Unit_frame_base, true);
    Close_flag = true;
    if (Retry_started) Retry_started();
}

}  // namespace battle_ui
