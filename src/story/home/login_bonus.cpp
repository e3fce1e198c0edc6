/*
 * Builds the day's bonus post and runs the window that shows the week. Set_Login_window stops game
 * time, files the post, moves the mark to today's cell and raises the save flag; update then
 * retries missing pictures while the window is open, and Click_Login_Desition starts time again
 * and hides it. The weekday number is the shared index into WEEK_GIFT and Login_Week_frame, so
 * both must keep the same order.
 */
#include "story/home/login_bonus.h"

#include "engine/scene/time.h"
#include "record/game_clock.h"
#include "record/outside_kinds.h"
#include "record/store.h"
#include "record/time_save.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"

namespace Login_bonus {

SAVE_DAT_scr::PostPtr Make_Login_Post(const base::DateTime& server_time) {
    auto post = std::make_shared<SAVE_DAT_scr::POST_BOX_T_0_2_50>();
    post->name = "ログインボーナス";
    post->text = "今日もログインありがとう！";
    post->index = -1;
    post->limit_time = SAVE_DAT_scr::make_time(server_time.add_days(7));
    // The weekday must lie in 0 to 6, as at() throws beyond that. Day 3, for instance, gives 5
    // GACHA_TICKET_UNIT_BETA ahead of the two fixed gifts.
    const auto& day = WEEK_GIFT.at(static_cast<std::size_t>(server_time.day_of_week()));
    using SAVE_DAT_scr::GIFT_T_0_2_50;
    post->gift_list.push_back(std::make_shared<GIFT_T_0_2_50>(day.knd, day.num));
    post->gift_list.push_back(std::make_shared<GIFT_T_0_2_50>(ITEM_DATA::ITEM_KND::GEM_STONE, 100));
    post->gift_list.push_back(std::make_shared<GIFT_T_0_2_50>(ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET, 5));
    return post;
}

void Login_window::Set_Login_window() {
    engine::time::scale(0.0f);
    // Read once, so the post and the marked cell agree even if the day changes during this call.
    const auto now = GAME_DATA::SERVER_TIME();
    SAVE_DAT_scr::out_POST_BOX_DAT().push_back(Make_Login_Post(now));
    if (Login_Window) Login_Window->set_active(true);
    // All marks are cleared first, because the window may have been shown on another day.
    for (auto& cell : Login_Week_frame)
        if (cell)
            if (auto* sel = cell->find("sel_frame")) sel->set_active(false);
    fill_pictures();
    const auto today = static_cast<std::size_t>(now.day_of_week());
    if (today < Login_Week_frame.size() && Login_Week_frame.at(today))
        if (auto* sel = Login_Week_frame.at(today)->find("sel_frame")) sel->set_active(true);
    // Has to come before Start_SE, or it would silence the bonus sound as well.
    SE_control::Stop_ALL_SE();
    SE_control::Start_SE(SE_control::SE_KND::LOGIN_BOUNUS, -1.0f, 1.0f);
    GameManager_CAFE::SAVE_flag = true;
}

void Login_window::fill_pictures() {
    for (std::size_t j = 0; j < Login_Week_frame.size(); ++j) {
        auto& cell = Login_Week_frame.at(j);
        if (!cell) continue;
        if (auto* img_obj = cell->find_descendant("Image"))
            if (auto* img = img_obj->get<engine::Image>(); img && !img->picture) {
                // A null result leaves the cell without a picture, so the next update asks again;
                // a cell that has one is passed over.
                img->picture = Load_Asset::Get_Item_img(WEEK_GIFT.at(j).knd);
                img->preserve_aspect = true;
                // No plain square while the picture is missing.
                img->enabled(img->picture != nullptr);
            }
    }
}

void Login_window::update() {
    if (Login_Window && Login_Window->active_self()) fill_pictures();
}

void Login_window::Click_Login_Desition() {
    // Sets the scale to a fixed 1 rather than to the value it had before the window opened.
    engine::time::scale(1.0f);
    if (Login_Window) Login_Window->set_active(false);
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_06, -1.0f, 1.0f);
}

}  // namespace Login_bonus
