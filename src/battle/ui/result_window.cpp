// The result window: what the battle paid (money, experience, items, missions), the friends' frames counting their
// experience up, and the ways on: a new battle, back to stage select, and after a first defeat one retry in place
// for an advertisement or gems. During auto lap it starts the next battle by itself.
#include "base/log.h"
#include "base/text_format.h"
#include "battle/ui/battle_captions.h"
#include "battle/ui/battle_extra_effects.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/battle_stage.h"
#include "battle/ui/result_rules.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_levels.h"
#include "engine/scene/time.h"
#include "record/settings.h"
#include "record/store.h"
#include "shell/load_asset.h"
#include "shell/scene_frame.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "story/tree/story_return.h"
#include "story/tree/story_tree.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace battle_ui {

namespace {

using SE = SE_control::SE_KND;
using END = GameManager_BATTLE::BATTLE_END_KND;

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

void BattleStage::build_result(engine::Object& root) {
    auto row = [](engine::Ref<engine::Text>& caption, const char* caption_name, engine::Ref<engine::Text>& value,
                  const char* name) {
        return ui::row({.gap = 16}, ui::label(theme::body, "", {.width = 180}).into(caption, caption_name),
                       ui::label(theme::heading, "", {.width = 260}).into(value, name));
    };
    ui::modal({.title = "バトル結果", .width = 1280},
              ui::column(
                  {.gap = 16},
                  ui::row({.gap = 32}, ui::label(theme::title, "").into(Result_title, "text_winlose"),
                          ui::label(theme::body, "", {.width = 900}).into(Title_Text, "Title_Text")),
                  ui::row({.gap = 32, .cross = engine::Align::Start},
                          ui::column({.gap = 8, .cross = engine::Align::Start},
                                     row(text_money, "text_money", text_add_money, "text_add_money"),
                                     ui::label(theme::small, "", {.width = 440}).into(text_now_money, "text_now_money"),
                                     row(text_exp, "text_exp", text_add_exp, "text_add_exp"),
                                     row(text_turn, "text_turn", text_turn_val, "text_turn_val"),
                                     row(text_stamina, "text_stamina", text_stamina_val, "text_stamina_val")),
                          ui::column(
                              {.gap = 8, .cross = engine::Align::Start}, ui::label(theme::small, "ミッション"),
                              ui::label(theme::body, "", {.width = 680, .align = engine::render::HorizontalAlign::Left})
                                  .into(Result_missions, "Mission_frame"),
                              ui::label(theme::small, "獲得アイテム"),
                              ui::label(theme::body, "", {.width = 680, .align = engine::render::HorizontalAlign::Left})
                                  .into(Result_items, "Item_Base"))),
                  ui::row({.gap = 12}).into(Unit_frame_base, "Unit_frame_base"),
                  ui::row({.gap = 24},
                          ui::button(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_RESULT::RESTART), theme::primary,
                                     {.width = 300, .height = 80})
                              .on_tap("Click_Retry_Button", [this] { Click_Retry_Button(); })
                              .into(Retry_button)
                              .with([this](engine::Object& o) {
                                  Retry_Button_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                                  ui::label(theme::small, "挑戦回数が\n残っていません", {.width = 280})
                                      .into(Retry_Seal_text, "Retry_Seal_text")
                                      .hidden()
                                      .mount(o);
                              }),
                          ui::button(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_RESULT::NEXT), theme::quiet,
                                     {.width = 360, .height = 80})
                              .with([this](engine::Object& o) {
                                  text_R_button = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                              })
                              .on_tap("Click_Next_Stage", [this] { Click_Next_Stage(); }))))
        .into(Result_window, "Result_window")
        .hidden()
        .mount(root);

    ui::modal(
        {.title = "リトライ", .width = 1000},
        ui::group(940, 420,
                  ui::column({.gap = 16}, ui::label(theme::body, "", {.width = 900}).into(Retry_text, "Retry_text"),
                             ui::row({.gap = 24},
                                     ui::button("広告を見てリトライ", theme::info, {.width = 320})
                                         .on_tap("Click_Retry_Stert_button", [this] { Click_Retry_Stert_button(); })
                                         .with([this](engine::Object& o) {
                                             ui::label(theme::small, "現在視聴不可", {.width = 300})
                                                 .into(Retry_Reward_Seal_text, "Retry_Reward_Seal_text")
                                                 .hidden()
                                                 .mount(o);
                                         }),
                                     ui::button("墨石でリトライ", theme::primary, {.width = 320})
                                         .on_tap("Click_Retry_JEM_button", [this] { Click_Retry_JEM_button(); })
                                         .with([this](engine::Object& o) {
                                             ui::label(theme::small, "墨石が足りません", {.width = 300})
                                                 .into(Retry_JEM_seal_text, "Retry_JEM_button_seal_img")
                                                 .hidden()
                                                 .mount(o);
                                         }),
                                     ui::button("やめる", theme::quiet, {.width = 200})
                                         .on_tap("Click_Retry_Cancel_button", [this] { Click_Retry_Cancel_button(); })))
                      .into(Retry_OK_frame, "Retry_OK_frame"),
                  ui::column(
                      {.gap = 24}, ui::label(theme::body, "", {.width = 900}).into(Retry_GEM_text, "Retry_GEM_text"),
                      ui::row({.gap = 24},
                              ui::button("キャンセル", theme::quiet)
                                  .on_tap("Click_Retry_JEM_CANCEL_button", [this] { Click_Retry_JEM_CANCEL_button(); }),
                              ui::button("OK", theme::primary)
                                  .on_tap("Click_Retry_JEM_OK_button", [this] { Click_Retry_JEM_OK_button(); })))
                      .into(Retry_JEM_OK_frame, "Retry_JEM_OK_frame")
                      .hidden(),
                  ui::column({.gap = 24},
                             ui::label(theme::body, "敗北しました。\nこのバトルはその場でリトライできません。",
                                       {.width = 900}),
                             ui::button("閉じる", theme::quiet)
                                 .on_tap("Click_Retry_NG_Close", [this] { Click_Retry_Cancel_button(); }))
                      .into(Retry_NG_frame, "Retry_NG_frame")
                      .hidden()))
        .into(Retry_Window, "Retry_Window")
        .with([this](engine::Object& o) {
            auto& ad = o.add<Ad_Listener>();
            ad.Setup(record::settings().ad_rewarded_placement);
            ad.Finish_calc = [this] { Finish_Ad(); };
            Retry_ad = engine::Ref<Ad_Listener>(&ad);
        })
        .hidden()
        .mount(root);
    shell::stamina_window().into(Stamina_Window).hidden().mount(root);
}

void BattleStage::open_result(GameManager_BATTLE& b) {
    result_shown = true;
    show_action_panel(false);
    if (Action_Button_Base::Charge_window) Action_Button_Base::Charge_window->set_active(false);
    if (Menu_Window) Menu_Window->set_active(false);
    Action_Button_Base::Menu_Active_flag = false;
    // The friends' frames start from the levels before the battle's experience is written.
    struct Before {
        std::int32_t lv = 1, exp = 0, cap = 1;
    };
    std::vector<Before> before;
    for (Unit* f : b.friends()) {
        auto rec = SAVE_DAT_scr::UNIT_DAT(f->char_base_knd());
        before.push_back(rec ? Before{rec->LV(), rec->EXP, rec->LV_cap} : Before{});
    }
    // The core calls this once per outcome, so the winnings are paid once.
    const auto paid = battle_result::settle(b);
    result_victory = paid.victory;
    Price_money = paid.money;
    Price_exp = paid.exp;
    if (!captions_written) {
        captions_written = true;
        using R = TEXT_out_dat::TEXT_B_RESULT;
        for (auto [t, r] : {std::pair{text_money, R::GET_MONEY}, std::pair{text_exp, R::GET_EXP},
                            std::pair{text_turn, R::PASSED_TURN}, std::pair{text_stamina, R::NOW_STAMINA},
                            std::pair{text_R_button, R::NEXT}})
            if (t) t->text(TEXT_out_dat::text(r));
    }
    if (Result_title)
        Result_title->text(
            paid.victory ? "<color=#f5b843>" + TEXT_out_dat::text(TEXT_out_dat::TEXT_B_RESULT::WIN) + "</color>"
                         : "<color=#ef6555>" + TEXT_out_dat::text(TEXT_out_dat::TEXT_B_RESULT::LOSE) + "</color>");
    if (Title_Text) Title_Text->text(paid.title);
    if (text_add_money) text_add_money->text(base::cformat("+{0}", base::thousands(Price_money)));
    if (text_now_money) text_now_money->text(base::cformat("所持 {0}", base::thousands(SAVE_DAT_scr::BATTLE_MONEY())));
    if (text_add_exp) text_add_exp->text(base::cformat("+{0}", base::thousands(Price_exp)));
    if (text_turn_val) text_turn_val->text(base::cformat("{0}", b.Turn_now_num));
    if (Result_missions) {
        std::string m = mission_rows_text();
        std::int32_t cleared = 0;
        for (bool c : paid.missions_cleared) cleared += c ? 1 : 0;
        if (cleared > 0) m += base::cformat("\n<color=#35b597>{0}件 達成</color>", cleared);
        Result_missions->text(m);
    }
    if (Result_items) {
        std::string items;
        for (std::size_t i = 0; i < paid.items.size(); ++i)
            items += (i == 0 ? "" : i % 3 == 0 ? "\n" : "　") + reward_label(paid.items[i]);
        Result_items->text(items.empty() ? "なし" : items);
    }

    if (Unit_frame_base) {
        for (auto& c : Unit_frame_base->children()) c->destroy();
        Unit_frame_list.clear();
        for (Unit* f : b.friends()) {
            const auto& was = before.at(Unit_frame_list.size());
            auto& o = ui::group(180, 200)
                          .named(base::cformat("Result_Unit_frame_{0:D2}", f->Unit_num()))
                          .mount(*Unit_frame_base);
            auto& fr = o.add<Result_Unit_frame>();
            fr.Unit_knd = f->char_base_knd();
            auto& frame_plate = ui::plate(180, 200, theme::well).named("Result_canvas").mount(o);
            if (auto* skin = frame_plate.get<ui::PanelSkin>()) skin->raycast_target = false;
            fr.Result_canvas = engine::Ref<engine::Object>(&frame_plate);
            ui::label(theme::small, "", {.width = 160, .height = 32}).into(fr.Lv_text, "Lv_text").at(0, -58).mount(o);
            ui::gauge(150, 12, theme::jade).into(fr.Fill_img, "Fill_img").at(0, -84).mount(o);
            ui::label(theme::TextRole{22, theme::amber}, "LV MAX", {.width = 160, .height = 32})
                .into(fr.Lv_Max_text, "Lv_Max_text")
                .at(0, 80)
                .hidden()
                .mount(o);
            // The model stands on the frame's lower part; its level, bar and cap mark below it.
            auto& stand = ui::group(10, 10).named("Unit_img").at(0, -79).mount(o);
            stand.scale = {0.4f, 0.4f, 1.0f};
            auto& anim = stand.add_child("Anim");
            fr.Unit_img = engine::Ref<engine::Object>(&anim);
            fr.Death_img =
                engine::Ref<engine::Object>(&ui::picture(sprite_at_address("Img/Battle/UI/Mark_dead.png"), 56, 56)
                                                 .named("Death_img")
                                                 .at(56, 64)
                                                 .hidden()
                                                 .mount(o));
            auto& burst = o.add_child("LVup_Eff");
            burst.position = {0.0f, 30.0f, 0.0f};
            burst.scale = glm::vec3(140.0f);
            fr.LVup_Eff = engine::Ref<engine::animation::Effect>(
                &burst.add<engine::animation::Effect>(effect_asset(battle_fx::level_up_path())));
            fr.Setup(f->char_app_knd(), was.lv, was.exp, was.cap, paid.victory ? paid.exp : 0);
            if (fr.Lv_text) fr.Lv_text->text(base::cformat("LV.{0}", was.lv));
            Unit_frame_list.emplace_back(&fr);
        }
    }
    Result_cnt = 0;

    retry_sealed = paid.challenge_sealed;
    if (Retry_Button_text)
        Retry_Button_text->text(base::cformat("{0}\n<size=22>[スタミナ[{1}]]</size>",
                                              TEXT_out_dat::text(TEXT_out_dat::TEXT_B_RESULT::RESTART), stage_cost()));
    if (Retry_Seal_text) Retry_Seal_text->object().set_active(retry_sealed);
    if (Retry_Button_text) Retry_Button_text->object().set_active(!retry_sealed);
    // Auto lap goes on only after a victory that leaves a try and the stamina for the next one.
    if (BATTLE_DATA::Auto_Lap_flag && (!paid.victory || retry_sealed || SAVE_DAT_scr::NOW_STAMINA() < stage_cost()))
        BATTLE_DATA::End_Auto_Lap();

    // The retry in place: once, after a defeat that was not a give-up.
    const bool offer = !paid.victory && !BATTLE_DATA::Retry_flag;
    if (Retry_Window) Retry_Window->set_active(offer);
    if (offer) {
        const bool possible = b.retry_possible();
        if (Retry_OK_frame) Retry_OK_frame->set_active(possible);
        if (Retry_NG_frame) Retry_NG_frame->set_active(!possible);
        if (Retry_JEM_OK_frame) Retry_JEM_OK_frame->set_active(false);
        jem_sealed = SAVE_DAT_scr::GEM() < NEED_RETRY_JEM;
        if (Retry_JEM_seal_text) Retry_JEM_seal_text->object().set_active(jem_sealed);
        if (Retry_GEM_text)
            Retry_GEM_text->text(base::cformat("墨石を{0}個消費して\nリトライしますか？\n\n墨石：{1} → {2}",
                                               NEED_RETRY_JEM, base::thousands(SAVE_DAT_scr::GEM()),
                                               base::thousands(SAVE_DAT_scr::GEM() - NEED_RETRY_JEM)));
        reward_sealed = !Retry_ad || !Retry_ad->Cheack_Ad_Ready();
        if (Retry_Reward_Seal_text) Retry_Reward_Seal_text->object().set_active(reward_sealed);
        if (Retry_text)
            Retry_text->text(base::cformat(
                "敗北しました。\n\n広告を視聴するか墨石を{0}消費すると\n一度だけ現状を維持したままリトライできます。\n"
                "リトライしますか？\n(リトライするとミッションは達成できません)",
                NEED_RETRY_JEM));
    }
    engine::time::scale(1.0f);
    if (Result_window) Result_window->set_active(true);
}

void BattleStage::result_tick() {
    const bool lost = battle && battle->Battle_end_knd != END::VICTORY;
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

void BattleStage::sync_result() {
    if (!result_shown) return;
    if (text_stamina_val)
        text_stamina_val->text(base::cformat("{0}/{1}", SAVE_DAT_scr::NOW_STAMINA(), SAVE_DAT_scr::MAX_STAMINA()));
}

void BattleStage::Click_Retry_Button() {
    if (retry_sealed) return;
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

void BattleStage::Click_Next_Stage() {
    engine::time::scale(1.0f);
    SE_control::Start_SE(SE::SELECT_01);
    story_links::Battle_Return_flag = true;
    SceneChanger::Changer_Scene(Scene_Load::SCENE_KND::STORY);
}

void BattleStage::Click_Retry_Stert_button() {
    if (!reward_sealed && Retry_ad) Retry_ad->Start_Ad();
}

void BattleStage::Click_Retry_JEM_button() {
    if (jem_sealed) return;
    if (Retry_OK_frame) Retry_OK_frame->set_active(false);
    if (Retry_JEM_OK_frame) Retry_JEM_OK_frame->set_active(true);
}

void BattleStage::Click_Retry_JEM_OK_button() {
    if (!battle || !battle->retry_possible() || SAVE_DAT_scr::GEM() < NEED_RETRY_JEM) return;
    // Paid now; it reaches the save file with the next result.
    SAVE_DAT_scr::GEM(std::int64_t{SAVE_DAT_scr::GEM()} - NEED_RETRY_JEM);
    Finish_Ad();
}

void BattleStage::Click_Retry_JEM_CANCEL_button() {
    if (Retry_JEM_OK_frame) Retry_JEM_OK_frame->set_active(false);
    if (Retry_OK_frame) Retry_OK_frame->set_active(true);
}

void BattleStage::Click_Retry_Cancel_button() {
    SE_control::Start_SE(SE::CANCEL_01);
    if (Retry_Window) Retry_Window->set_active(false);
}

void BattleStage::Finish_Ad() {
    if (!battle || !battle->retry_possible()) return;
    SE_control::Start_SE(SE::SELECT_01);
    battle->request_retry();
    result_shown = false;
    if (Retry_Window) Retry_Window->set_active(false);
    if (Result_window) Result_window->set_active(false);
}

}  // namespace battle_ui
