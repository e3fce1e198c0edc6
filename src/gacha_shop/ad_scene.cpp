/*
 * Runs the screen where the player watches videos for points and spends them. start() ties the
 * listener's end-of-video callback to this screen, and update() then refreshes stamina, points,
 * the seal over the video button and the reward pop-up every frame. The click handlers lead either
 * to the listener's Start_Ad, directly or through the overflow warning, or to Use_Ad_Power. Labels
 * of the uses are rewritten only by Reset_Text, so code that changes points or counts while they
 * show must call it. Widget references are tested before use, so a missing widget is passed over.
 */
#include "gacha_shop/ad_scene.h"

#include <cmath>
#include <numbers>

#include "base/text_format.h"
#include "engine/scene/time.h"
#include "record/game_clock.h"
#include "record/settings.h"
#include "record/store.h"
#include "shell/ad_stand_in.h"
#include "shell/bgm_control.h"
#include "shell/se_control.h"
#include "ui/theme.h"

namespace Ad_main {
namespace {

void se(SE_control::SE_KND k) {
    SE_control::Start_SE(k);
}

}  // namespace

void Ad_Screen::start() {
    if (auto* l = AD_LISTENER.get()) {
        l->placementID = rewardID();
        // The callback captures this, so the listener must not call it once the screen is gone.
        l->Finish_calc = [this] { Finifh_Ad_50(); };
    }
    if (auto* t = Ad_Warning_Text.get())
        t->text(
            base::cformat("広告ポイントの所持量は\n<color=red>{0:#,0}p</"
                          "color>が上限です。\n超過分のポイントは破棄されますが、\nよろしいですか？",
                          AD_POINT_MAX));
    BGM_control::Start_BGM(BGM_control::BGM_KND::MENU_ETC);
    Reset_Text();
}

void Ad_Screen::ShowBannerWhenInitialized(float dt) {
    if (banner_shown_) return;
    // A countdown instead of a blocking wait: update() calls this each frame, and banner_shown_
    // ends it after the first successful request.
    banner_wait_ -= dt;
    if (banner_wait_ > 0.0f) return;
    auto& ads = shell::ad_service();
    if (!ads.initialized()) {
        banner_wait_ = 0.5f;  // asks again after a while, until the screen goes
        return;
    }
    ads.show_banner(bannerID());
    banner_shown_ = true;
}

void Ad_Screen::Turn_BackGround(float dt) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Motion depends on the summed time, not on the number of frames, so it runs at the same speed
    // at any frame rate.
    BackGround_cnt += dt;
    const float c = BackGround_cnt;
    if (auto* b = BackGround_img_00.get()) {
        // The sine repeats each time c grows by 160; at c = 40 it reaches 1 and the turn is -270.
        // Scale and position have longer periods, 320 and 600, so the pattern takes long to
        // repeat.
        b->rotation.z = -270.0f * std::sin(c * pi / 80.0f);
        b->scale = glm::vec3(1.5f + 0.1f * std::cos(c * pi / 160.0f));
        b->position = {512.0f * std::cos(c * pi / 300.0f), 400.0f, 0.0f};
    }
    if (auto* b = BackGround_img_01.get()) {
        // Other periods and phase shifts than the first image, so the two do not move in step.
        b->rotation.z = 270.0f * std::cos((c - 15.0f) * pi / 55.0f);
        const float s = 1.5f + 0.1f * std::sin((c - 80.0f) * pi / 200.0f);
        // The negative y mirrors the image top to bottom.
        b->scale = {s, -s, s};
        b->position = {512.0f * std::cos((c - 150.0f) * pi / 350.0f), -400.0f, 0.0f};
    }
}

void Ad_Screen::update() {
    auto& ads = shell::ad_service();
    const float dt = engine::time::delta();
    Turn_BackGround(dt);
    ShowBannerWhenInitialized(dt);
    // Comes before the stamina is read, so the text and gauge show this frame's value.
    GAME_DATA::Update_Stamina(dt);
    const auto next = GAME_DATA::Get_Next_Stamina_time();
    const int now = SAVE_DAT_scr::NOW_STAMINA(), max = SAVE_DAT_scr::MAX_STAMINA();
    if (auto* t = Stamina_text.get())
        t->text(base::cformat("スタミナ：{0}/{1}\nNEXT {2:D2}:{3:D2}", now, max, next.minutes(), next.seconds()));
    if (auto* g = Stamina_gauge.get()) {
        // A maximum of 0 gives an empty gauge instead of a division by zero. Stamina of 130 out of
        // 100 gives 1.3, which the next line holds at 1 while the text still shows the real
        // numbers.
        const float fill = max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.0f;
        g->scale.x = fill < 0.0f ? 0.0f : fill > 1.0f ? 1.0f : fill;
    }
    if (auto* t = Ad_Point_text.get()) t->text(base::cformat("{0:#,0}p", SAVE_DAT_scr::AD_POWER()));
    if (auto* t = Ad_Count_text.get())
        t->text(base::cformat("本日残り視聴回数：[{0}/{1}]", AD_VIEW_MAX - SAVE_DAT_scr::AD_CNT(), AD_VIEW_MAX));
    if (auto* seal = Ad_Seal_img.get()) {
        const bool full = !Can_watch();
        // A missing listener counts as not ready, so the seal stays on.
        const bool ready = AD_LISTENER.get() && AD_LISTENER->Cheack_Ad_Ready();
        // The daily limit seals the button in any case; a video that is not ready seals it only
        // while none is showing. The text below gives the limit precedence as well.
        seal->set_active(full || (!ready && !ads.showing()));
        if (auto* t = Ad_Seal_text.get())
            t->text(full ? "本日の視聴回数が\n上限に達しました\nまった明日～"
                         : "広告準備中...\nしばらく時間をおいてから\nお試しください");
    }
    // Finifh_Ad_50 starts the timer; the pop-up shows while it is above 0 and goes in the frame it
    // runs out.
    if (auto* pop = Get_Point_frame.get()) {
        if (get_point_cnt > 0.0f) {
            get_point_cnt -= dt;
            if (get_point_cnt < 0.0f) get_point_cnt = 0.0f;
        }
        pop->set_active(get_point_cnt > 0.0f);
    }
}

void Ad_Screen::Click_AD_Start_button() {
    // At the daily limit the click does nothing, not even a sound.
    if (!Can_watch()) return;
    se(SE_control::SE_KND::SELECT_01);
    // When the reward would pass the cap, the video waits until the player accepts in the warning
    // window.
    if (!Would_overflow(Get_AD_POWER_val)) {
        if (auto* l = AD_LISTENER.get()) l->Start_Ad();
    } else if (auto* w = Ad_Warning_Window.get()) {
        w->set_active(true);
    }
}

void Ad_Screen::Click_Warning_OK_button() {
    se(SE_control::SE_KND::SELECT_01);
    // No second overflow check, as pressing OK accepts the loss that the window announced.
    if (auto* l = AD_LISTENER.get()) l->Start_Ad();
    if (auto* w = Ad_Warning_Window.get()) w->set_active(false);
}

void Ad_Screen::Click_Warning_NG_button() {
    se(SE_control::SE_KND::CANCEL_01);
    if (auto* w = Ad_Warning_Window.get()) w->set_active(false);
}

void Ad_Screen::Open_Use_Ad_Power() {
    if (auto* f = Front_Screen.get()) f->set_active(false);
    if (auto* u = Use_Point_Screen.get()) u->set_active(true);
    se(SE_control::SE_KND::SELECT_01);
    // Finifh_Ad_50 adds points without rewriting these labels, so they are brought up to date as
    // the panel opens.
    Reset_Text();
}

void Ad_Screen::Return_Front_Screen() {
    if (auto* f = Front_Screen.get()) f->set_active(true);
    if (auto* u = Use_Point_Screen.get()) u->set_active(false);
    se(SE_control::SE_KND::CANCEL_01);
}

void Ad_Screen::Use_button(AD_USE_KND knd) {
    // Checks, pays and saves in one call; on false nothing has changed, so the labels can stay.
    if (!Use_Ad_Power(knd)) {
        se(SE_control::SE_KND::CANCEL_02);
        return;
    }
    se(SE_control::SE_KND::SHOP_BUY);
    // All five labels, because one purchase can put the others out of reach: going from 120 to 70
    // points turns every use priced at 100 to coral.
    Reset_Text();
}

void Ad_Screen::Finifh_Ad_50() {
    // Pays and saves before the sound and pop-up, which only report the reward.
    Finish_video(Get_AD_POWER_val);
    SE_control::Start_SE(SE_control::SE_KND::COIN_02, 1.0f, 1.0f);
    get_point_cnt = 2.0f;
}

void Ad_Screen::Set_Ad_use_button_text(engine::Text* text, AD_USE_KND knd) {
    if (!text) return;
    const auto& d = Ad_Use_knd_dat().at(knd);
    text->text(base::cformat("{0}\n[消費{1}p：本日残り{2}回]", d.name, d.use_power, Uses_left(knd)));
    // Coral stands for too few points as well as no uses left; the count in the text tells which.
    text->style().color = Cheack_Can_Use_Ad(knd) ? theme::jade : theme::coral;
}

void Ad_Screen::Reset_Text() {
    Set_Ad_use_button_text(Ad_use_text_Stamina.get(), AD_USE_KND::STAMINA_HEAL_25);
    Set_Ad_use_button_text(Ad_use_text_ExpStage.get(), AD_USE_KND::EXP_CHALENGE);
    Set_Ad_use_button_text(Ad_use_text_MoneyStage.get(), AD_USE_KND::MONEY_CHALENGE);
    Set_Ad_use_button_text(Ad_use_text_ZbcStage.get(), AD_USE_KND::ZBC_CHALENGE);
    Set_Ad_use_button_text(Ad_use_text_DiscStage.get(), AD_USE_KND::DISC_CHALENGE);
}

}  // namespace Ad_main
