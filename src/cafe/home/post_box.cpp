/*
 * Runs the post box on screen: rows and windows refer to a post by its place in the record's list,
 * and post_at turns that place back into a post or null. Set_Gift_List drops expired posts and
 * lays one row per remaining post; a tap on a row leads to Open_Gift_Window, which judges the
 * gifts and keeps the verdict in Limit_flag and the place in Gift_index for the take and discard
 * buttons. Since a removal shifts the places behind it, the rows have to be laid anew after every
 * change of the list. The rules for fitting, taking and expiring come from post_rules.
 */
#include "cafe/home/post_box.h"

#include "base/log.h"
#include "base/text_format.h"
#include "cafe/home/home_save.h"
#include "cafe/home/time_left.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "ui/theme.h"

namespace PostBox_scr {

namespace {
// The game's palette stands for the plain white and red of these rows.
constexpr engine::render::Color WHITE = theme::text;
constexpr engine::render::Color RED = theme::coral;

void play(SE_control::SE_KND k) {
    SE_control::Start_SE(k, -1.0f, 1.0f);
}

// Gives null for a missing record and for a place outside the list, so callers need just one
// check. Gift_index starts at -1, which lands here as null as well.
SAVE_DAT_scr::PostPtr post_at(int index) {
    if (!SAVE_DAT_scr::SAVE_DAT) return nullptr;
    const auto& list = SAVE_DAT_scr::out_POST_BOX_DAT();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list.at(static_cast<std::size_t>(index));
}

// The list passes false for with_faces and so shows no picture for a unit or worker, while the
// gift window passes true. Null means there is nothing to draw, which also holds for a unit or
// worker the record does not have, as kind_of gives None for it.
engine::PictureRef gift_picture(const SAVE_DAT_scr::GIFT_T& g, bool with_faces) {
    switch (kind_of(g)) {
        case GIFT_KIND::ITEM: return Load_Asset::Get_Item_img(g.item_knd);
        case GIFT_KIND::DISH: return Load_Asset::Get_Dish_img(g.dish_knd);
        case GIFT_KIND::UNIT: return with_faces ? Load_Asset::Get_Unit_icon(g.unit_knd) : nullptr;
        case GIFT_KIND::WORKER: return with_faces ? Load_Asset::Get_Worker_Icon_img(g.server_knd) : nullptr;
        case GIFT_KIND::None: return nullptr;
    }
    return nullptr;
}
}  // namespace

void PostGift_frame_scr::SetUp(int index) {
    index_NUM = index;
    const auto post = post_at(index);
    if (!post) return;
    const auto& gifts = post->gift_list;
    // The first gift alone stands for the post; the full count goes along with it. A post without
    // gifts, or whose first entry is null, gets no picture.
    show_gifts(!gifts.empty() && gifts.front() ? gift_picture(*gifts.front(), false) : nullptr, gifts.size());
    // Names come from the server's start-up file as typed: drawn plain, and cut short to the row.
    if (Name_text) ui::show_plain(*Name_text, post->name);
    Set_LimitTime_text();
}

// Runs on every fixed update, so the row turns red and stops taking taps while the list is open. A
// post without a limit returns early and keeps limit_flag false.
void PostGift_frame_scr::Set_LimitTime_text() {
    const auto post = post_at(index_NUM);
    if (!post || !post->limit_time) return;
    const auto span = cafe::home::time_left(post->limit_time->get_Datetime());
    // Strictly below zero, as in expired(): a post with exactly zero left can still be opened.
    limit_flag = span.ticks() < 0;
    if (Limit_text) {
        auto s = cafe::home::time_left_text(span);
        // The text is replaced only when it differs, as this runs far more often than the wording
        // changes.
        if (Limit_text->text() != s) Limit_text->text(std::move(s));
        Limit_text->style().color = limit_flag ? RED : WHITE;
    }
}

void PostGift_frame_scr::Click_frame() {
    if (limit_flag) return;
    if (screen) screen->Open_Gift_Window(index_NUM);
}

void PostBox_screen::End_PostBox() {
    take_down();
}

void PostBox_screen::Click_Cansel_button() {
    End_PostBox();
    leave();
}

void PostBox_screen::Set_Gift_List() {
    if (!SAVE_DAT_scr::SAVE_DAT) return clear_rows();
    // Must come before the count, or the rows would be laid for posts that are already gone.
    drop_expired();
    const int n = static_cast<int>(SAVE_DAT_scr::out_POST_BOX_DAT().size());
    engine::Ref<PostBox_screen> self(this);
    // Row i shows post i of the list. For three posts the content is 170 * 3 + 340 = 850 high.
    lay_rows(n, ROW_TOP, ROW_PITCH, content_height(n), [&](int i, engine::Object& content, float y) -> engine::Object& {
        auto& made = PostGift_frame_obj().named("GIFT_FRAME_" + std::to_string(i)).at(0.0f, y).mount(content);
        if (auto* row = made.get<PostGift_frame_scr>()) {
            row->screen = self;
            row->SetUp(i);
        }
        return made;
    });
}

void PostBox_screen::Open_Gift_Window(int post_index) {
    Limit_flag = false;
    // Kept even when the place turns out to be invalid; the take and discard buttons look the post
    // up again and do nothing to the record when it is null.
    Gift_index = post_index;
    const auto post = post_at(post_index);
    if (!post) {
        base::log::error("郵便物のindexが異常です");
        return;
    }
    if (Gift_window_obj) Gift_window_obj->set_active(true);
    if (Gift_Destroy_Window) Gift_Destroy_Window->set_active(false);
    clear_item_cells();
    // Holds one verdict per entry of gift_list, null entries included, so j can index both.
    const auto fits = judge_gifts(*post);
    const int n = static_cast<int>(post->gift_list.size());
    for (int j = 0; j < n && Gift_window_frame; ++j) {
        const auto& g = post->gift_list.at(static_cast<std::size_t>(j));
        auto& made = Gift_Itemframe_obj()
                         .named("Gift_Item_" + std::to_string(j))
                         .at(cafe::home::cell_x(j, n), 0.0f)
                         .mount(*Gift_window_frame);
        Gift_Itemframe_list.emplace_back(&made);
        auto* num = made.find("num_text") ? made.find("num_text")->get<engine::Text>() : nullptr;
        if (num) num->style().color = WHITE;
        // An empty entry keeps its blank cell, so the other gifts stay at the positions cell_x
        // gives for n cells.
        if (!g) continue;
        if (auto* img_obj = made.find("item_img"))
            if (auto* img = img_obj->get<engine::Image>()) {
                img->picture = gift_picture(*g, true);
                img->enabled(img->picture != nullptr);
            }
        // One gift that does not fit marks its own count red and blocks the whole post, since a
        // post is taken whole or not at all.
        if (!fits.at(static_cast<std::size_t>(j))) {
            if (num) num->style().color = RED;
            Limit_flag = true;
        }
        if (num) num->text("×" + base::thousands(g->num));
    }
    if (Gift_win_name) ui::show_plain(*Gift_win_name, post->name);
    if (Gift_win_text) {
        if (Limit_flag) {
            ui::show_plain(*Gift_win_text, "所持数限界を超えているので\n受け取れませんでした");
            Gift_win_text->style().color = RED;
        } else {
            ui::show_plain(*Gift_win_text, "以上のものを受け取ります\n" + post->text);
            Gift_win_text->style().color = WHITE;
        }
    }
    play(SE_control::SE_KND::COOKING_MENU_02);
}

void PostBox_screen::Click_Gift_Get() {
    const auto post = post_at(Gift_index);
    // Limit_flag is the verdict from the opening of the window; a refused post stays in the list,
    // and the window closes in both cases.
    if (Limit_flag || !post) {
        play(SE_control::SE_KND::CANCEL_02);
    } else {
        Get_Post(post);
        play(SE_control::SE_KND::BUTTON_06);
        Set_Gift_List();
    }
    close_gift_window();
}

void PostBox_screen::Click_Gift_Close() {
    play(SE_control::SE_KND::CANCEL_01);
    close_gift_window();
}

void PostBox_screen::Click_Gift_Destroy() {
    if (Gift_Destroy_Window) Gift_Destroy_Window->set_active(true);
    play(SE_control::SE_KND::CANCEL_02);
}

void PostBox_screen::Click_Gift_Destroy_YES() {
    if (const auto post = post_at(Gift_index)) {
        SAVE_DAT_scr::remove_POST_BOX_DAT(post);
        cafe::home::save_record();
    }
    Set_Gift_List();
    if (Gift_Destroy_Window) Gift_Destroy_Window->set_active(false);
    close_gift_window();
    play(SE_control::SE_KND::SELECT_01);
}

void PostBox_screen::Click_Gift_Destroy_NO() {
    if (Gift_Destroy_Window) Gift_Destroy_Window->set_active(false);
    play(SE_control::SE_KND::CANCEL_01);
}

// Takes the posts at once, without a question; the window shows what has been received.
void PostBox_screen::Click_AllGet_Button() {
    if (ALL_Get_Window) ALL_Get_Window->set_active(true);
    const auto r = take_all();
    // Posts without gifts leave the tally empty, yet the rows must follow the list.
    if (r.taken > 0) Set_Gift_List();
    // Besides posts without gifts, a tally is empty when no post could be taken; the window shown
    // above is then put away again.
    if (r.tally.empty()) {
        if (ALL_Get_Window) ALL_Get_Window->set_active(false);
        play(SE_control::SE_KND::CANCEL_01);
        return;
    }
    if (ALLGet_Warning_text) ALLGet_Warning_text->set_active(r.skipped);
    if (ALL_Get_text) {
        ALL_Get_text->text(Get_Gift_name(r.tally));
        ALL_Get_text->auto_height = true;
        if (ALLGet_Content) {
            auto& c = *ALLGet_Content;
            auto& t = ALL_Get_text->object();
            // The height has to be measured after the new text is set. With a body of 600 the
            // content becomes 700 high and the text's centre sits at -50 - 300 = -350, which
            // leaves 50 above and below.
            const float body = ALL_Get_text->preferred_size(t.size.x).y;
            c.size = {c.size.x, body + 100.0f};
            t.size = {t.size.x, body};
            t.position = {0.0f, -50.0f - body / 2.0f, 0.0f};
        }
    }
    if (ALLGet_Scroll) ALLGet_Scroll->vertical_position(1.0f);
    play(SE_control::SE_KND::COOKING_MENU_01);
}

// The gifts were already given and saved by Click_AllGet_Button, so this just hides the summary.
void PostBox_screen::Click_AllGet_Decition() {
    if (ALL_Get_Window) ALL_Get_Window->set_active(false);
    play(SE_control::SE_KND::SELECT_01);
}

}  // namespace PostBox_scr
